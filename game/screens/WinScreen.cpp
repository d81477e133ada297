/*
 * Carries a won level from the opened popup to the next scene. The next-level button or a video's
 * reward starts the single count-up; each diamond landing adds an equal step, and the last one
 * shows the true total and schedules ChangeScene. The flags set on the way block later clicks and
 * decide whether an interstitial is shown.
 */
#include "game/screens/WinScreen.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/EffectDiamond.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->text = value;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void WinScreen::OpenWinPopup() {
    if (winPopup) winPopup->SetActive(true);
    if (inGameUI) inGameUI->SetActive(false);
    // The count-up adds its steps to this copy, which only feeds the label; the real balance stays
    // with the game manager.
    totaMoney = GameManager::Instance->currentMoney;
    SetText(curentMoney, std::to_string(totaMoney));
    SetShown(rewardButton, false);
    SetText(moneyRewardClaim, "+" + std::to_string(LevelManager::MONEY_MULTIPLIER * LevelBonusMoney()));
    SetShown(buttonRewardClaim, true);
    if (moneyReward)
        if (engine::Transform* parent = moneyReward->transform()->Parent()) parent->gameObject()->SetActive(false);
    if (conffeti) conffeti->SetActive(true);
}

void WinScreen::OfferMoneyVideo() {
    // A button for a video that cannot come would lead nowhere.
    const AdManager* ads = AdManager::Instance;
    // The offer can come after the popup opens, as when a bar fills first, so the player may
    // already have pressed next.
    if (isClickedButton || !ads || !ads->HasReward()) return;
    SetText(moneyWatchReward, "+" + std::to_string(AdManager::MONEY_VIDEO_CREDIT * LevelBonusMoney()));
    SetShown(rewardButton, true);
}

void WinScreen::OnClickVideoReward() {
    // isClickedButton is not set here, so the next-level button still works if no reward arrives.
    if (isClickedButton) return;
    isWacthReward = true;
    if (AdManager* ads = AdManager::Instance) ads->ShowRewardAd(TypeReward::Money);
}

void WinScreen::OnClickNextLevel() {
    if (isClickedButton) return;
    isClickedButton = true;
    ShowMoneyBonus(LevelBonusMoney());
}

void WinScreen::ShowMoneyBonus(int32_t _money) {
    // A paid video and the next-level button each ask for a count-up; the
    // first one is the popup's only one.
    if (countingUp) return;
    countingUp = true;
    isClickedButton = true;
    SetShown(rewardButton, false);
    // Fixed before the diamonds start, as OnCountMoney uses it to recognise the last landing.
    landingsDue = effectDiamon ? effectDiamon->Count() : 0;
    // With no diamonds there is nothing to wait for, and the division below would be by zero.
    if (landingsDue == 0) return EndCountUp();
    // Whole-number division: 100 over 6 diamonds gives steps of 16, which add up to 96; EndCountUp
    // makes up the missing 4 by showing the real total.
    countMoney = _money / landingsDue;
    effectDiamon->numPerDiamond = countMoney;
    effectDiamon->SetOnCompleteJump([this](int32_t) { OnCountMoney(); });
    effectDiamon->StartEffect();
}

void WinScreen::OnCountMoney() {
    // The count-up ends at the last diamond that flew, however many there were.
    if (countJumpMoney >= landingsDue) return;
    countJumpMoney += 1;
    totaMoney += countMoney;
    SetText(curentMoney, std::to_string(totaMoney));
    if (countJumpMoney == landingsDue) EndCountUp();
}

void WinScreen::EndCountUp() {
    // The true total holds everything credited, the remainder of the steps too.
    SetText(curentMoney, std::to_string(GameManager::Instance->currentMoney));
    Invoke("ChangeScene", CHANGE_SCENE_DELAY, [this] { ChangeScene(); });
}

void WinScreen::ChangeScene() {
    GameManager* gm = GameManager::Instance;
    if (gm->processBonus == 0) gm->GetRandomBonusReward();
    // Wraps before any scene load, so the next scene never starts on a level past the last.
    if (gm->currentLevel > Constant::MAX_LEVEL) gm->currentLevel = 1;
    if (isWacthReward) return gm->LoadScenenAsync();
    if (!loadNextScene)
        loadNextScene = [] {
            // Looked up again when run, since an interstitial may call this later.
            if (GameManager* manager = GameManager::Instance) manager->LoadScenenAsync();
        };
    if (AdManager* ads = AdManager::Instance)
        ads->ShowInterstitial(loadNextScene);
    else
        loadNextScene();
}

}  // namespace game
