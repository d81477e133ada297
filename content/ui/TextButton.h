#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/textures/ButtonIcons.h"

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
// The same with a pictogram of what it does before the caption.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour, ButtonIcon icon);
// A pictogram in front of an existing caption on a button's face, which
// moves over to make room.
void AddIcon(engine::Transform* face, ButtonIcon icon);
// On a square button: the pictogram over a caption along the bottom.
void AddIconAbove(engine::Transform* face, ButtonIcon icon);

}  // namespace content::ui
