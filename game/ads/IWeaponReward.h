#pragma once
#include "game/core/Enums.h"

namespace game {

// The weapon upgrade screen (UpgradeWeapon): a weapon video has paid.
class IWeaponReward {
public:
    virtual ~IWeaponReward() = default;
    virtual void OnWatchAds(TypeWeapon _type) = 0;
};

}  // namespace game
