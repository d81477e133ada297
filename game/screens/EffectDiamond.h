#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The flying diamonds that carry a money gain to a money counter: each
// diamond carries numPerDiamond and reports its landing to the screen that
// set the landing action, so two screens never count each other's diamonds.
class EffectDiamond : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> arrayDiamond;  // each carries a DiamondFly
    int32_t numPerDiamond = 0;
    engine::Ref<engine::GameObject> textDiamond;

    void StartEffect();
    void ShowDiamondFly();
    void SetOnCompleteJump(std::function<void(int32_t)> _callBack);
    // The diamonds a StartEffect sets flying.
    int32_t Count() const;
};

}  // namespace game
