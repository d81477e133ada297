#pragma once
#include <memory>
#include <span>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

namespace content {

// A prize wheel: one wedge per colour, the first starting at the top and
// the next ones following clockwise, with dark spokes between them and a
// golden rim.
class WheelTexture {
public:
    static std::shared_ptr<engine::Texture> Build(int size, std::span<const glm::vec4> colours);
};

}  // namespace content
