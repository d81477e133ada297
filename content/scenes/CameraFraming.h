#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
namespace game {
class CameraControl;
}

namespace content {

// Beside the hunt level's camera rig: each frame, before the rig places the
// camera, it sets the rig's height and distance from the camera's shape, so
// that a point beside the player (and its mirror image) stays on the screen:
// in a portrait window the camera draws back until a room fits across it,
// while a landscape one keeps the nearer view. The tilt stays; the rig still
// follows the player at exactly its offset.
class CameraFraming : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<game::CameraControl> rig;
    // Relative to the player: x to the side, y up, z ahead (behind when
    // negative). A near corner is the hardest to fit.
    glm::vec3 keepInView{0.0f};
    float nearest = 10.0f;    // the camera never comes closer to the player
    float elevation = 60.0f;  // degrees above the floor, of the line from the player to the camera

    void Update() override;
};

}  // namespace content
