#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Slider;
class Transform;
}  // namespace engine

namespace content::ui {

// A bar that fills from the left over a shaded back, as a slider without a handle.
engine::Slider* Bar(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    const glm::vec4& fill);

}  // namespace content::ui
