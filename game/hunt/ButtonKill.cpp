/*
 * Accepts only hits on the kill button itself, and picks the weapon icon each time the button is
 * enabled.
 */
#include "game/hunt/ButtonKill.h"

#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"

namespace game {

ButtonKill::ButtonKill() : ActionButton(Constant::TAG_BUTTON_KILL, /*mustHitSelf=*/true) {}

void ButtonKill::OnEnable() {
    if (!GameManager::Instance) return;
    const int32_t weapon = GameManager::Instance->currentWeapon;
    // A weapon that is neither gun nor knife hides both icons.
    if (iconGun) iconGun->SetEnabled(weapon == static_cast<int32_t>(TypeWeapon::Gun));
    if (iconKnife) iconKnife->SetEnabled(weapon == static_cast<int32_t>(TypeWeapon::Knife));
}

}  // namespace game
