#include "game/screens/UnlockPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "game/hunt/LevelManager.h"

namespace game {

void UnlockPopup::Start() {
    const LevelManager* level = LevelManager::Instance;
    if (!level || level->level < unlockLevel || engine::PlayerPrefs::HasKey(key)) return;
    // Notes are modal: a second one over the first would leave the first's
    // OK out of reach. It waits, unmarked, for the next level.
    for (const UnlockPopup* other : engine::World::Current()->FindObjectsOfType<UnlockPopup>())
        if (other != this && other->popupUnlock && other->popupUnlock->activeSelf()) return;
    if (popupUnlock) popupUnlock->SetActive(true);
    engine::PlayerPrefs::SetString(key, key);
    engine::PlayerPrefs::Save();
}

}  // namespace game
