#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// A white disc with a smooth edge, for round widgets tinted by their colour.
// With a rim, the inside is see-through and a band at the edge is solid.
// One texture for each size and rim, shared by every widget that asks.
class DiscTexture {
public:
    static std::shared_ptr<engine::Texture> Build(int size, float rimWidth = 0.0f);
};

}  // namespace content
