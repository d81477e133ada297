/*
 * Switches the muzzle object, and hides it on disable so no flash lingers.
 */
#include "game/hunt/Gun.h"

namespace game {

void Gun::ShowMuzzle() {
    if (muzzleObj) muzzleObj->SetActive(true);
}

void Gun::HideMuzzle() {
    if (muzzleObj) muzzleObj->SetActive(false);
}

void Gun::OnDisable() { HideMuzzle(); }

}  // namespace game
