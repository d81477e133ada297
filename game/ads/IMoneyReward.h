#pragma once
#include <cstdint>

namespace game {

// A win screen that a money video pays into (the hunt HUD, the bonus HUD):
// the ad manager credits two more times the level's money and the screen
// counts up to three times it.
class IMoneyReward {
public:
    virtual ~IMoneyReward() = default;
    // The bonusMoney of the level this screen belongs to.
    virtual int32_t LevelBonusMoney() const = 0;
    virtual void ShowMoneyBonus(int32_t money) = 0;
};

}  // namespace game
