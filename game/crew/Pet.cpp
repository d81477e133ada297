/*
 * Moves the pet in the physics step and runs its looks once per frame. FixedUpdate chases the
 * anchor and sets the animation speed, which Update may then replace with the player's own.
 * Missing parts are skipped, so a pet without a player still blinks and breathes fire but stays in
 * place.
 */
#include "game/crew/Pet.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Nlerp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constant.h"
#include "game/hunt/Player.h"

namespace game {

void Pet::SetPlayer(Player* _player) { mainPlayer = _player; }

// A pet used again in another level starts its animation afresh.
void Pet::OnEnable() {
    if (!mAnim) return;
    mAnim->Rebind();
    mAnim->Evaluate(0.0f);
}

void Pet::OnDisable() { HideTrail(); }

// It runs along its old heading first and turns afterwards: at this blend
// it faces the anchor within a few steps, and settles near it.
void Pet::FixedUpdate() {
    if (!mainPlayer || !mainPlayer->petRoot) return;
    const glm::vec3 anchor = mainPlayer->petRoot->Position();
    engine::Transform* t = transform();
    if (glm::distance(t->Position(), anchor) <= NEAR_ENOUGH) {
        SetSpeed(-1.0f);
        return;
    }
    t->SetPosition(t->Position() + t->Forward() * RUN_SPEED * engine::Time::fixedDeltaTime);
    SetSpeed(1.0f);
    // The vector cannot be zero here: more than 0.3 was left, and a 0.02 second step covers only
    // 0.04.
    const glm::quat look = glm::quatLookAtLH(glm::normalize(anchor - t->Position()), glm::vec3(0, 1, 0));
    t->SetRotation(engine::Nlerp(t->Rotation(), look, TURN_BLEND));
    ShowTrail();
}

void Pet::Update() {
    const float dt = engine::Time::deltaTime;
    if (!eyes.empty()) {
        if (timeBlinkEye > 0.0f) {
            timeBlinkEye -= dt;
        } else {
            // The flip comes on the frame after the timer has run out, so a blink lasts slightly
            // longer than TIME_BLINK.
            timeBlinkEye = TIME_BLINK;
            redEye = !redEye;
            BlinkEyes();
        }
    }
    if (fireBreath) {
        // Two timers take turns: 10 seconds of waiting, then 1 second of flame, and only when the
        // flame ends are both reset.
        if (timeToShowBreathFire > 0.0f) {
            timeToShowBreathFire -= dt;
        } else {
            ShowFireBreath();
            durationShowBreathFire -= dt;
            if (durationShowBreathFire <= 0.0f) {
                HideFireBreath();
                durationShowBreathFire = TIME_BREATH;
                timeToShowBreathFire = TIME_BETWEEN_BREATHS;
            }
        }
    }
    // Over the physics step's 1 or -1 while the player walks.
    if (mainPlayer && mainPlayer->mBody && mAnim) {
        const float speed = glm::length(mainPlayer->mBody->velocity());
        // A standing player leaves the value from the physics step, so a pet still catching up
        // keeps its running 1.
        if (speed > 0.0f) SetSpeed(speed);
    }
}

void Pet::BlinkEyes() {
    for (const auto& eye : eyes)
        if (eye) eye->SetActive(redEye);
}

// Needs a fireBreath, which Update tests before calling; there is no null test here.
void Pet::ShowFireBreath() { fireBreath->SetActive(true); }
void Pet::HideFireBreath() { fireBreath->SetActive(false); }
void Pet::ShowTrail() { SetTrails(true); }
void Pet::HideTrail() { SetTrails(false); }

void Pet::SetTrails(bool active) {
    for (const auto& trail : trailsObj)
        if (trail) trail->SetActive(active);
}

void Pet::SetSpeed(float value) {
    if (mAnim) mAnim->SetFloat(Constant::ANIM_SPEED, value);
}

}  // namespace game
