#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// Keeps a world-space display (a crewmate's kill button) beside its owner on
// the screen, on the side away from the player and never over the player's
// figure, whichever way the two stand. The side changes only once the
// player has clearly crossed over, so the display does not flicker between
// sides. Runs after the camera has been placed for the frame.
class ClearOfPlayer : public engine::Component {
public:
    engine::Ref<engine::Transform> owner;
    engine::Ref<engine::Transform> player;  // the object named "Player" when unset
    // The box a figure fills, from the feet up, and the display's width.
    float figureRadius = 0.4f;
    float figureHeight = 1.5f;
    float size = 1.0f;
    float gap = 0.1f;  // between the display and either figure, in world units

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct ScreenBox;
    ScreenBox Project(const engine::Camera& camera, const engine::Transform& figure) const;

    int side = 0;  // +1 right of the owner on screen, -1 left, 0 not chosen yet
};

}  // namespace game
