#pragma once
#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace content::ui {

// The main camera of a screen that shows no world: it clears to one colour
// under the overlay canvases.
engine::Camera* ScreenCamera(const glm::vec4& sky);

}  // namespace content::ui
