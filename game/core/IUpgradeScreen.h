#pragma once
#include "game/core/Enums.h"

namespace game {

// The weapon upgrade screen (UpgradeWeapon), referenced by
// GameManager::upgradeWeapon and told about every level-up.
class IUpgradeScreen {
public:
    virtual ~IUpgradeScreen() = default;
    virtual void OnItemLevelUp(TypeWeapon type) = 0;
    virtual void Show() = 0;
};

}  // namespace game
