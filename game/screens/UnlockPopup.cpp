#include "game/screens/UnlockPopup.h"

#include "engine/core/GameObject.h"
#include "engine/services/PrefStore.h"
#include "game/hunt/LevelManager.h"

namespace game {

void UnlockPopup::Start() {
    const LevelManager* level = LevelManager::Instance;
    if (!level || level->level < unlockLevel || engine::PlayerPrefs::HasKey(key)) return;
    if (popupUnlock) popupUnlock->SetActive(true);
    engine::PlayerPrefs::SetString(key, key);
    engine::PlayerPrefs::Save();
}

}  // namespace game
