#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IFlyEject.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// The ejection scene's tumbling body, the parent of the ejected figure: a
// random spin, a glide across to the middle, and the camera drifting sideways.
class FlyEject : public engine::Component, public IFlyEject, public IRequiredRefs {
public:
    static constexpr float SPIN_MAX = 2.0f;       // each axis of the spin impulse, from 0
    static constexpr float GLIDE_SECONDS = 3.0f;  // to local x 0
    static constexpr float CAMERA_DRIFT = 0.8f;   // units per second along the camera's right

    engine::Ref<engine::Rigidbody> mBody;
    glm::vec3 vt{0.0f};
    engine::Ref<engine::Transform> camTransform;
    bool isMoveCam = false;

    void MoveCam();
    // No more motion: the velocity and the spin go to zero.
    void StopBody();
    // Disabled (the drift stops) and still.
    void Halt() override;

    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;
};

}  // namespace game
