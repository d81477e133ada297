/*
 * Puts the bonus level's time and fruit count on screen as text its callers have already
 * formatted, and runs the win popup on top of WinScreen. The base opens the popup and asks
 * LevelBonusMoney for the amount to show and count up.
 */
#include "game/screens/UIManagerBonus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/bonus/LevelBonus.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string_view value) {
    if (label) label->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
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
    // Has to come first: it hides the video button, which OfferMoneyVideo below may show again.
    OpenWinPopup();
    SetText(numFruit, std::to_string(LevelBonus::Instance ? LevelBonus::Instance->numFruit : 0));
    // No bonus-item bar to wait for: the video is offered with the popup.
    OfferMoneyVideo();
    if (AdManager* ads = AdManager::Instance) ads->ShowBanner();
}

// The base reads this for both the claim and video labels and for the count-up, so it must stay
// the unmultiplied amount. Without a bonus level it is 0.
int32_t UIManagerBonus::LevelBonusMoney() const { return LevelBonus::Instance ? LevelBonus::Instance->bonusMoney : 0; }

}  // namespace game
