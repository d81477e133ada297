#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Toggle;
class Transform;
}  // namespace engine

namespace content::ui {

// A check box between two anchor points of its parent: a coloured face with
// a caption, and a box at its right end that is filled while the switch is
// on. A click flips it; the caller adds what a change does.
engine::Toggle* TextToggle(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour);

}  // namespace content::ui
