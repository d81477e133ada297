/*
 * Start gives the body one random spin impulse and a glide, and from MoveCam on Update slides the
 * camera a little each frame.
 */
#include "game/crew/FlyEject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RequiredRefs.h"

namespace game {

void FlyEject::ListRequired(RequiredRefs& refs) const { refs.Require(mBody, "mBody"); }

void FlyEject::Start() {
    if (!RequiredRefs::Check(*this)) return;
    vt = {engine::Random::Range(0.0f, SPIN_MAX), engine::Random::Range(0.0f, SPIN_MAX),
          engine::Random::Range(0.0f, SPIN_MAX)};
    mBody->AddTorque(vt, engine::ForceMode::Impulse);
    engine::Tween::LocalMoveX(mBody->transform(), 0.0f, GLIDE_SECONDS);
    Invoke("MoveCam", 0.0f, [this] { MoveCam(); });
}

void FlyEject::MoveCam() { isMoveCam = true; }

void FlyEject::Update() {
    if (!isMoveCam || !camTransform) return;
    // Scaling by frame time keeps the drift even: a 0.05 second frame moves the camera 0.04 units.
    camTransform->Translate(camTransform->Right() * (CAMERA_DRIFT * engine::Time::deltaTime));
}

void FlyEject::StopBody() {
    // EjectedPlayer also calls this, whether or not the check in Start passed, so mBody is tested
    // again.
    if (!mBody) return;
    mBody->SetVelocity(glm::vec3(0.0f));
    mBody->SetAngularVelocity(glm::vec3(0.0f));
}

void FlyEject::Halt() {
    SetEnabled(false);
    StopBody();
}

}  // namespace game
