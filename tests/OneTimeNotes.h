#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/screens/UnlockPopup.h"

// The one-time notes of what a level unlocks are modal and hold the level:
// a test that plays on closes them first, as a player would.
inline void CloseOneTimeNotes(engine::World& world) {
    for (game::UnlockPopup* note : world.FindObjectsOfType<game::UnlockPopup>(/*includeInactive=*/true))
        if (note->popupUnlock) note->popupUnlock->SetActive(false);
}
