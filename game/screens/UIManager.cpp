#include "game/screens/UIManager.h"

#include <cstdio>
#include <string>

#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/LevelManager.h"

namespace game {
namespace {

constexpr std::string_view KEY_BROOM = "Broom";

void SetText(const engine::Ref<engine::Text>& label, std::string value) {
    if (label) label->text = std::move(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIManager::Start() {
    if (!RequiredRefs::Check(*this)) return;
    const LevelManager* level = LevelManager::Instance;
    if (!level) return;
    SetText(txtLevel, "LEVEL " + std::to_string(level->level));
    UpdateUIInGame(level->currentPercentTask, level->numCrewmate);
    UpdateNumberKey();
    if (level->level == Constant::LEVEL_UNLOCK_BROOM) ShowPopupBroomSkill();
}

void UIManager::ListRequired(RequiredRefs& refs) const {
    refs.Require(txtLevel, "txtLevel");
    refs.Require(txtNumVremate, "txtNumVremate");
    refs.Require(taskProcess, "taskProcess");
    refs.Require(keysActive, "keysActive");
    refs.Require(inGameUI, "inGameUI");
    refs.Require(winPopup, "winPopup");
}

void UIManager::UpdateUIInGame(float _percent, int _numCrew) {
    char count[16];
    std::snprintf(count, sizeof count, "%02d", _numCrew);
    SetText(txtNumVremate, count);
    if (taskProcess) taskProcess->SetValue(_percent);
}

void UIManager::UpdateNumberKey() {
    // Icons past the count keep whatever state the scene gave them.
    const int32_t numKey = GameManager::Instance->numKey;
    for (size_t i = 0; i < keysActive.size() && static_cast<int32_t>(i) < numKey; ++i)
        SetActive(keysActive[i], true);
}

void UIManager::ShowPopupBroomSkill() {
    if (engine::PlayerPrefs::HasKey(KEY_BROOM)) return;
    SetActive(popUpBroomSkill, true);
    engine::PlayerPrefs::SetString(KEY_BROOM, KEY_BROOM);
    engine::PlayerPrefs::Save();
}

void UIManager::StartGame() {
    SetActive(inGameUI, true);
    SetActive(gameStartText, true);
    SetActive(textTut, true);
    GameManager::Instance->StartGame();
}

// The plain popup: the total before the win, the level's money and a next
// button. The bonus-item bar, the ad buttons and the diamond count-up come
// with the full win screen.
void UIManager::ShowWinPopup() {
    SetActive(winPopup, true);
    SetActive(inGameUI, false);
    totaMoney = GameManager::Instance->currentMoney;
    SetText(curentMoney, std::to_string(totaMoney));
    if (rewardButton) rewardButton->gameObject()->SetActive(false);
    const int32_t bonus = LevelManager::Instance ? LevelManager::Instance->bonusMoney : 0;
    SetText(moneyRewardClaim, "+" + std::to_string(LevelManager::MONEY_MULTIPLIER * bonus));
    if (buttonRewardClaim) buttonRewardClaim->gameObject()->SetActive(true);
    if (moneyReward)
        if (engine::Transform* parent = moneyReward->transform()->Parent()) parent->gameObject()->SetActive(false);
    SetActive(conffeti, true);
}

void UIManager::OnClickNextLevel() {
    if (isClickedButton) return;
    isClickedButton = true;
    SetText(curentMoney, std::to_string(GameManager::Instance->currentMoney));
    ChangeScene();
}

void UIManager::ChangeScene() {
    GameManager* gm = GameManager::Instance;
    if (gm->currentLevel > Constant::MAX_LEVEL) gm->currentLevel = 1;
    gm->LoadScenenAsync();
}

void UIManager::OnFullBonus() {
    // The bonus-item panel arrives with the full win screen; the plain popup
    // never fills the bar.
}

void UIManager::SetLightElec(bool active) { SetActive(lightElec, active); }

}  // namespace game
