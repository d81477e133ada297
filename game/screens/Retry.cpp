/*
 * Reloads the level by way of an interstitial, with isClicked letting only the first press
 * through.
 */
#include "game/screens/Retry.h"

#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"

namespace game {

void Retry::OnClick() {
    AdManager* ads = AdManager::Instance;
    if (ads) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    if (isClicked) return;
    if (flyE) flyE->Halt();
    GameManager::Instance->listCrewmate.clear();
    isClicked = true;
    // Captures nothing and looks GameManager up afresh, since it may run only after the ad, when
    // this button could be gone.
    auto reload = [] {
        GameManager* gm = GameManager::Instance;
        if (!gm) return;
        if (gm->mPlayer) gm->mPlayer->ReturnObject();
        if (gm->mEjectPlayer) gm->mEjectPlayer->ReturnObject();
        gm->LoadScenenAsync();
    };
    // Without the ad manager there is no interstitial to wait for.
    if (ads)
        ads->ShowInterstitial(reload);
    else
        reload();
}

}  // namespace game
