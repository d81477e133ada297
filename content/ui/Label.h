#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/ui/Palette.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace content::ui {

// A caption centred between two anchor points of its parent. Its box must
// hold a line of its font: a taller line is not drawn at all.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour = Palette::TEXT);

}  // namespace content::ui
