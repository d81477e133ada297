#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace content::ui {

// A coloured face between two anchor points of its parent with a caption
// across it, lifted on a soft shadow, that sinks while pressed and pops in
// when shown; the caller adds what a click does.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour);

}  // namespace content::ui
