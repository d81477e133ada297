#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace content::ui {

// The money's gem: a square on its corner with a bright facet, `size`
// canvas units across, centred on an anchor point of its parent.
engine::Image* Diamond(const std::string& name, engine::Transform* parent, glm::vec2 anchor, float size);

}  // namespace content::ui
