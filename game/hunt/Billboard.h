#pragma once

namespace engine {
class Transform;
}

namespace game {

// World-space displays over figures face the way the main camera looks.
// Does nothing without a display or a main camera.
void FaceMainCamera(engine::Transform* display);
// Whether anything draws the world (no render system counts as drawn):
// headless, a display that is only looked at, with nothing to tap, need not turn.
bool WorldIsDrawn();

}  // namespace game
