#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// White towards the edges, see-through in the middle: stretched over the
// screen and tinted, it rims the view (the report's red).
class VignetteTexture {
public:
    static std::shared_ptr<engine::Texture> Build(int size);
};

}  // namespace content
