/*
 * Awake hooks two named events of the animator on its own object; each goes to its callback, and
 * an unset callback drops it.
 */
#include "game/bonus/HandBonus.h"

#include "engine/core/Animator.h"

namespace game {

void HandBonus::Awake() {
    if (auto* anim = GetComponent<engine::Animator>()) {
        anim->AddEventHandler("TargetDie", [this] { TargetDie(); });
        anim->AddEventHandler("StopAttack", [this] { StopAttack(); });
    }
}

void HandBonus::TargetDie() {
    if (OnTargetDie) OnTargetDie();
}

void HandBonus::StopAttack() {
    if (OnStopAttack) OnStopAttack();
}

}  // namespace game
