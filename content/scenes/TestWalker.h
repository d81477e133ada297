#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

namespace content {

// The render test's figure: walks on the x-z plane by the floating joystick
// (which also reads the arrow keys, WASD and the gamepad stick), turns to
// face where it goes, and keeps the camera at a fixed offset above and
// behind it. Space switches the lights.
class TestWalker : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;  // without one, the keys and the stick directly
    engine::Ref<engine::Transform> cameraRig;
    engine::Ref<engine::GameObject> lamp;  // carried, lit while the lights are off
    glm::vec3 cameraOffset{0.0f, 9.0f, -5.2f};
    float speed = 3.0f;
    glm::vec2 areaHalfSize{5.0f, 7.0f};  // stays on the floor

    void Update() override;
    void LateUpdate() override;

private:
    void SwitchLights();
    bool lightsOff = false;
};

}  // namespace content
