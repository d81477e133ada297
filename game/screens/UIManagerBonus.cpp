#include "game/screens/UIManagerBonus.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/bonus/LevelBonus.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/LevelManager.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string_view value) {
    if (label) label->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

}  // namespace

void UIManagerBonus::Start() { RequiredRefs::Check(*this); }

void UIManagerBonus::ListRequired(RequiredRefs& refs) const {
    refs.Require(inGameUI, "inGameUI");
    refs.Require(txtTime, "txtTime");
    refs.Require(txtNumFruitInGame, "txtNumFruitInGame");
    refs.Require(winPopup, "winPopup");
    refs.Require(curentMoney, "curentMoney");
    refs.Require(numFruit, "numFruit");
    refs.Require(buttonRewardClaim, "buttonRewardClaim");
}

void UIManagerBonus::StartGame() {
    SetActive(inGameUI, true);
    SetActive(gameStartText, true);
    GameManager::Instance->StartGame();
}

void UIManagerBonus::ShowTime(std::string_view time) { SetText(txtTime, time); }

void UIManagerBonus::ShowNumFruit(std::string_view count) { SetText(txtNumFruitInGame, count); }

void UIManagerBonus::ShowWinPopup() {
    SetActive(winPopup, true);
    SetActive(inGameUI, false);
    totaMoney = GameManager::Instance->currentMoney;
    SetText(curentMoney, std::to_string(totaMoney));
    SetText(numFruit, std::to_string(LevelBonus::Instance ? LevelBonus::Instance->numFruit : 0));
    // The video stays on offer beside the claim: the bonus money is the
    // player's own work, and the video is the only way to add to it.
    SetActive(rewardButton, true);
    SetText(moneyRewardClaim, "+" + std::to_string(LevelManager::MONEY_MULTIPLIER * LevelBonusMoney()));
    SetActive(buttonRewardClaim, true);
    SetActive(conffeti, true);
    if (AdManager* ads = AdManager::Instance) ads->ShowBanner();
}

int32_t UIManagerBonus::LevelBonusMoney() const { return LevelBonus::Instance ? LevelBonus::Instance->bonusMoney : 0; }

void UIManagerBonus::OnClickVideoReward() {
    if (isClickedButton) return;
    isWacthReward = true;
    if (AdManager* ads = AdManager::Instance) ads->ShowRewardAd(TypeReward::Money);
}

void UIManagerBonus::OnClickNextLevel() {
    if (isClickedButton) return;
    isClickedButton = true;
    ShowMoneyBonus(LevelBonusMoney());
}

void UIManagerBonus::ShowMoneyBonus(int32_t _money) {
    // One count-up per popup, however the claim and a paid video cross.
    if (isCounting) return;
    isCounting = true;
    isClickedButton = true;
    countMoney = _money / COUNT_STEPS;
    InvokeRepeating("OnCountMoney", TIME_FIRST_STEP, TIME_PER_STEP, [this] { OnCountMoney(); });
}

void UIManagerBonus::OnCountMoney() {
    if (countJumpMoney >= COUNT_STEPS) return;
    countJumpMoney += 1;
    totaMoney += countMoney;
    SetText(curentMoney, std::to_string(totaMoney));
    if (countJumpMoney < COUNT_STEPS) return;
    CancelInvoke("OnCountMoney");
    // The true total, which already holds everything credited.
    SetText(curentMoney, std::to_string(GameManager::Instance->currentMoney));
    Invoke("ChangeScene", TIME_CHANGE_SCENE, [this] { ChangeScene(); });
}

void UIManagerBonus::ChangeScene() {
    GameManager* gm = GameManager::Instance;
    if (gm->processBonus == 0) gm->GetRandomBonusReward();
    if (gm->currentLevel > Constant::MAX_LEVEL) gm->currentLevel = 1;
    AdManager* ads = AdManager::Instance;
    if (isWacthReward || !ads) {
        gm->LoadScenenAsync();
        return;
    }
    ads->ShowInterstitial([] {
        if (GameManager* manager = GameManager::Instance) manager->LoadScenenAsync();
    });
}

}  // namespace game
