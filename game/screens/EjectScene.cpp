#include "game/screens/EjectScene.h"

#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"

namespace game {

void EjectScene::ListRequired(RequiredRefs& refs) const {
    refs.Require(normalRetry, "normalRetry");
    refs.Require(groupRetryReward, "groupRetryReward");
    refs.Require(rewardButton, "rewardButton");
}

void EjectScene::Start() {
    GameManager* gm = GameManager::Instance;
    // The ship's rooms live on across scenes; this one shows none of them.
    if (gm) gm->HideRoom();
    if (!RequiredRefs::Check(*this)) return;
    AdManager* ads = AdManager::Instance;
    if (ads) {
        ads->HideBanner();
        ads->ShowMREC();
    }
    // Decided once: a video that loads later does not wake the button.
    const bool videoReady = ads && ads->HasReward();
    rewardButton->interactable = videoReady;

    const bool offerReward = gm && gm->countGameOver > LOSSES_BEFORE_REWARD;
    groupRetryReward->SetActive(offerReward);
    normalRetry->SetActive(!offerReward || !videoReady);
    if (offerReward && videoReady) Invoke("ShowNormalRetry", PLAIN_RETRY_DELAY, [this] { ShowNormalRetry(); });
}

void EjectScene::ShowNormalRetry() { normalRetry->SetActive(true); }

void EjectScene::OnClickRetryReward() {
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    ads->HideMREC();
    ads->ShowBanner();
    ads->ShowRewardAd(TypeReward::Retry);
}

}  // namespace game
