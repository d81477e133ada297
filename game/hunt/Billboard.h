#pragma once

namespace engine {
class Transform;
}

namespace game {

// World-space displays over figures face the way the main camera looks.
// Does nothing without a display or a main camera.
void FaceMainCamera(engine::Transform* display);

}  // namespace game
