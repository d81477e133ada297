#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

// The figures' animator controllers, built once and shared. Body clips move
// the child "Model"; hand clips move "Arm" below the hand's animator.
class FigureAnimations {
public:
    // Player and crew: float "Speed" (walking above 0.1), bool "Broom",
    // triggers "Attack", "AttackGun", "AttackFruit", "VentDown", "VentUp",
    // "Surprise".
    static std::shared_ptr<const engine::AnimatorController> Body();
    // The lose scenes' crew: bools "Scare" and "Surprise".
    static std::shared_ptr<const engine::AnimatorController> ReportBody();
    // The shop and upgrade preview: bool "Attack" bobs the body.
    static std::shared_ptr<const engine::AnimatorController> PreviewBody();
    // The weapon hand: trigger "Attack" stabs (events "TargetDie" then
    // "StopAttack"), "AttackGun" shoots ("GunFire", "TargetDie",
    // "StopAttack"), "AttackFruit" slashes with integer "Hand" 1 or 2
    // ("TargetDie", "StopAttack").
    static std::shared_ptr<const engine::AnimatorController> Hand();
    // The preview's hand: bools "Attack" and "AttackGun" loop a demonstration.
    static std::shared_ptr<const engine::AnimatorController> PreviewHand();
    // A fruit thrower's hands: trigger "ThrowFruit" with integer "Hand"
    // 1 (left), 2 (right) or 3 (both); events "Throw1" and "Throw2" as
    // each fruit leaves its hand, then "EndThrow".
    static std::shared_ptr<const engine::AnimatorController> ThrowHands();
    // Pets: float "Speed" above 0.1 hops.
    static std::shared_ptr<const engine::AnimatorController> Pet();

    // Seconds from the trigger to the events, for the game's timing.
    static constexpr float STAB_HIT = 0.18f;
    static constexpr float STAB_END = 0.42f;
    static constexpr float SHOT_FIRE = 0.08f;
    static constexpr float SHOT_HIT = 0.12f;
    static constexpr float SHOT_END = 0.45f;
    static constexpr float SLASH_HIT = 0.1f;
    static constexpr float SLASH_END = 0.22f;
    static constexpr float THROW_RELEASE = 0.25f;
    static constexpr float THROW_END = 0.45f;
};

}  // namespace content
