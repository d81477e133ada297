#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// A white five-pointed star, point up, with a smooth edge, tinted by its widget.
class StarTexture {
public:
    static std::shared_ptr<engine::Texture> Build(int size);
};

}  // namespace content
