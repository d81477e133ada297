#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/textures/ButtonIcons.h"

namespace engine {
class Toggle;
class Transform;
}  // namespace engine

namespace content::ui {

// An on/off button between two anchor points of its parent: a pictogram, a
// caption and a light beside it, lit in `colour` while on.
engine::Toggle* Switch(const std::string& name, engine::Transform* parent, const std::string& caption,
                       glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour, ButtonIcon icon);

}  // namespace content::ui
