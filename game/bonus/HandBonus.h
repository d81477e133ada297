#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

// On the bonus player's slashing hand: relays the two moments of its
// animator's slash, "TargetDie" as the knife lands and "StopAttack" at the end.
class HandBonus : public engine::Component {
public:
    std::function<void()> OnTargetDie;
    std::function<void()> OnStopAttack;

    void TargetDie();
    void StopAttack();

    void Awake() override;
};

}  // namespace game
