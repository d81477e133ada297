#pragma once
#include <cstdint>

#include "engine/services/Json.h"
#include "game/core/Constant.h"
#include "game/core/Enums.h"

namespace game {

// A weapon's progress. maxExp is both the experience the next level needs
// and the money price of buying that level.
struct Weapon {
    TypeWeapon type = TypeWeapon::Knife;
    int32_t level = 1;
    int32_t currentExp = 0;
    int32_t maxExp = Constant::MAX_EXP_NEW_WEAPON;
};

STOWAWAY_JSON_RECORD(Weapon, type, level, currentExp, maxExp)

}  // namespace game
