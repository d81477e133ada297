/*
 * Decides at level start whether the button to the upgrade screen is usable, and announces the
 * unlock once.
 */
#include "game/screens/WeaponButton.h"

#include <string>

#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/hunt/LevelManager.h"

namespace game {

void WeaponButton::Start() {
    using engine::PlayerPrefs;
    const bool known = PlayerPrefs::HasKey(Constant::KEY_CURRENT_WEAPON);
    const int level = LevelManager::Instance ? LevelManager::Instance->level : 0;
    // A stored key keeps the button open even on a level below the unlock, such as after the
    // levels wrap round.
    const bool locked = !known && level < Constant::LEVEL_UNLOCK_WEAPON;
    if (mask) mask->SetActive(locked);
    if (textUnlock) textUnlock->SetActive(locked);
    if (mButton) mButton->interactable = !locked;
    // Past this point the level qualifies and no key exists yet, so this is the first unlock.
    if (known || locked) return;
    if (popupUnlock) popupUnlock->SetActive(true);
    PlayerPrefs::SetString(Constant::KEY_CURRENT_WEAPON, std::string(Constant::KEY_CURRENT_WEAPON));
    PlayerPrefs::Save();
}

void WeaponButton::OnClick() {
    if (GameManager* gm = GameManager::Instance) gm->ShowUpgradeScene();
}

}  // namespace game
