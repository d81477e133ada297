#include "game/screens/Retry.h"

#include "game/core/GameManager.h"

namespace game {

void Retry::OnClick() {
    if (isClicked) return;
    GameManager* gm = GameManager::Instance;
    gm->listCrewmate.clear();
    isClicked = true;
    // The interstitial before the reload comes with the ad manager.
    if (gm->mPlayer) gm->mPlayer->ReturnObject();
    gm->LoadScenenAsync();
}

}  // namespace game
