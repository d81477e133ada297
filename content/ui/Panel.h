#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace content::ui {

// A rectangle between two anchor points of its parent, filled with a colour.
// It lets presses through to what lies under it.
engine::Image* Panel(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     const glm::vec4& colour);

// The same with rounded corners on a soft shadow: a popup's box, a badge.
// Made straight under a Modal, it is that popup's box and eases in each
// time the popup shows (PopupEntrance).
engine::Image* Card(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    const glm::vec4& colour);

}  // namespace content::ui
