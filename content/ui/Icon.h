#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class Texture;
class Transform;
}  // namespace engine

namespace content::ui {

// A picture stretched between two anchor points of its parent, tinted by a
// colour; like a panel, it lets presses through.
engine::Image* Icon(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    std::shared_ptr<engine::Texture> picture, const glm::vec4& tint = glm::vec4(1.0f));

}  // namespace content::ui
