/*
 * Launches the diamonds by activating their objects; each then flies and lands by itself. Count
 * applies the same filter as the launch, so it tells a caller how many landings to expect.
 */
#include "game/screens/EffectDiamond.h"

#include "game/screens/DiamondFly.h"

namespace game {

void EffectDiamond::StartEffect() { ShowDiamondFly(); }

void EffectDiamond::ShowDiamondFly() {
    if (textDiamond) textDiamond->SetActive(false);
    for (const auto& object : arrayDiamond) {
        DiamondFly* fly = object ? object->GetComponent<DiamondFly>() : nullptr;
        if (!fly) continue;
        fly->diamond = numPerDiamond;
        object->SetActive(true);  // its flight starts as it is enabled
    }
}

// Replaces the earlier callback on each diamond, so the last screen to call gets the landings.
void EffectDiamond::SetOnCompleteJump(std::function<void(int32_t)> _callBack) {
    for (const auto& object : arrayDiamond)
        if (DiamondFly* fly = object ? object->GetComponent<DiamondFly>() : nullptr) fly->OnCompleteJump = _callBack;
}

int32_t EffectDiamond::Count() const {
    int32_t count = 0;
    for (const auto& object : arrayDiamond)
        if (object && object->GetComponent<DiamondFly>()) ++count;
    return count;
}

}  // namespace game
