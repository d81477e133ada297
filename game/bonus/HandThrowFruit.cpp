/*
 * Awake hooks three named events of `handAnim`, which must be set by then; both throw events share
 * one callback, told apart by the hand number.
 */
#include "game/bonus/HandThrowFruit.h"

#include "engine/core/Animator.h"

namespace game {

void HandThrowFruit::Awake() {
    if (!handAnim) return;
    handAnim->AddEventHandler("Throw1", [this] { Throw(1); });
    handAnim->AddEventHandler("Throw2", [this] { Throw(2); });
    handAnim->AddEventHandler("EndThrow", [this] { EndThrow(); });
}

void HandThrowFruit::Throw(int32_t _hand) {
    if (OnThrow) OnThrow(_hand);
}

void HandThrowFruit::EndThrow() {
    if (OnEndThrow) OnEndThrow();
}

}  // namespace game
