/*
 * Runs the hunt level's display and its win popup, taking counters from the level manager and
 * money, keys and bonus progress from the game manager. After a win, the shared popup opens first,
 * the bonus bar is drawn at its stored percentage and then grows by one step. Only when that
 * growth ends is the step credited and the money video offered. Leaving goes through ChangeScene,
 * which swaps the ads back before the base class moves on.
 */
#include "game/screens/UIManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Tween.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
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

// Switches the widget's whole game object, so anything nested under it appears and disappears with
// it.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void UIManager::Start() {
    if (!RequiredRefs::Check(*this)) return;
    const LevelManager* level = LevelManager::Instance;
    // Without a level manager the labels keep the text the scene gave them.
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

// The plain amount, before any multiplier; the base popup does the multiplying for its labels.
// Without a level it is 0.
int32_t UIManager::LevelBonusMoney() const { return LevelManager::Instance ? LevelManager::Instance->bonusMoney : 0; }

void UIManager::UpdateUIInGame(float _percent, int _numCrew) {
    char count[16];
    // Pads to two digits, so 7 reads "07" while 12 stays "12". Sixteen bytes hold any 32-bit int
    // with its sign and terminator.
    std::snprintf(count, sizeof count, "%02d", _numCrew);
    SetText(txtNumVremate, count);
    if (taskProcess) taskProcess->SetValue(_percent);
}

void UIManager::UpdateNumberKey() {
    // Icons past the count keep whatever state the scene gave them.
    const int32_t numKey = GameManager::Instance->numKey;
    // Bounded by both the icons and the count: with three icons, 2 keys light the first two, and 5
    // keys light all three without running past the list.
    for (size_t i = 0; i < keysActive.size() && static_cast<int32_t>(i) < numKey; ++i)
        SetActive(keysActive[i], true);
}

void UIManager::ShowPopupBroomSkill() {
    // The stored key alone decides, so replaying the unlock level does not bring the popup back.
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

void UIManager::ShowWinPopup() {
    GameManager* gm = GameManager::Instance;
    OpenWinPopup();
    // processBonus still excludes this win here, so the bar starts from the old value: 40 is drawn
    // as 0.4.
    ShowBonusProgress(static_cast<float>(gm->processBonus) / 100.0f);
    if (bonusMain) bonusMain->sprite = gm->GetSprite(gm->currentItemBonus, gm->currentTypeItem);
    FillProcess();
    if (AdManager* ads = AdManager::Instance) {
        ads->ShowMREC();
        ads->HideBanner();
    }
}

void UIManager::ShowBonusProgress(float v) {
    // The bar and the icon's fill grow together, forward, to the same value.
    if (bonusProcess) bonusProcess->fillAmount = v;
    if (slideBonus) slideBonus->SetValue(v);
    char percent[32];
    // %g drops trailing zeros: a resting 0.4 reads "40%", while a frame in mid-growth can read
    // like "27.3333%".
    std::snprintf(percent, sizeof percent, "%g%%", static_cast<double>(v * 100.0f));
    SetText(percentText, percent);
}

void UIManager::FillProcess() {
    const float from = bonusProcess ? bonusProcess->fillAmount : 0.0f;
    // With 40 stored, the bar runs from 0.4 to 0.6. The end is computed from the stored value, so
    // the step must not be credited before this line.
    const float to = static_cast<float>(GameManager::Instance->processBonus + BONUS_PER_WIN) / 100.0f;
    engine::Tween::To(from, to, FILL_SECONDS, [this](float v) { ShowBonusProgress(v); })
        .SetTarget(this)
        .OnComplete([this] {
            // Credited after the bar has arrived, so whatever the credit sets off follows the
            // animation.
            GameManager::Instance->GetProcessBonus(BONUS_PER_WIN);
            OfferMoneyVideo();
        });
}

void UIManager::OnFullBonus() {
    SetShown(slideBonus, false);
    GameManager* gm = GameManager::Instance;
    Instance->ShowGacha(gm->currentItemBonus, gm->currentTypeItem);
}

void UIManager::ShowGacha(std::string_view _name, TypeItem _type) {
    SetShown(claimGacha, false);
    SetActive(gachaPanel, true);
    if (iconGacha) iconGacha->sprite = GameManager::Instance->GetSprite(_name, _type);
    // The win popup gives way to the item panel; OnClickClaimGacha brings it back.
    SetActive(winPopup, false);
}

void UIManager::OnClickClaimGacha() {
    // Set on the click, whether or not a video then plays; ChangeScene in the base class skips the
    // interstitial because of it.
    isWacthReward = true;
    if (AdManager* ads = AdManager::Instance) ads->ShowRewardAd(TypeReward::ItemBonus);
    SetActive(winPopup, true);
}

void UIManager::ChangeScene() {
    // Undoes the ad swap made by ShowWinPopup. The base's delayed call is virtual, so a finished
    // count-up passes through here first.
    if (AdManager* ads = AdManager::Instance) {
        ads->HideMREC();
        ads->ShowBanner();
    }
    WinScreen::ChangeScene();
}

void UIManager::SetLightElec(bool active) { SetActive(lightElec, active); }

}  // namespace game
