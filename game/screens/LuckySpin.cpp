/*
 * Draws a prize, turns the wheel to its segment and pays when the turn completes. OnClickSpin
 * draws before it animates, so the wheel only shows a result already fixed. Money prizes count up
 * on the label as diamonds land; items open the panel. typeSpin carries the prize from draw to
 * payout, and countJumpMoney below landingsDue means a count-up is still running.
 */
#include "game/screens/LuckySpin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/screens/EffectDiamond.h"

namespace game {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

int32_t LuckySpin::SegmentOf(TypeSpin type) {
    const auto* found = std::find(SEGMENTS.begin(), SEGMENTS.end(), type);
    return found == SEGMENTS.end() ? 0 : static_cast<int32_t>(found - SEGMENTS.begin());
}

int32_t LuckySpin::SegmentUnder(float angle) {
    float turned = std::fmod(angle, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (turned < 0.0f) turned += 360.0f;
    // The last modulo catches rounding: a tiny negative angle plus 360 can round to exactly 360,
    // one segment past the end.
    return static_cast<int32_t>(turned / (360.0f / TOTAL_SEGMENTS)) % TOTAL_SEGMENTS;
}

int32_t LuckySpin::MoneyOf(TypeSpin type) {
    switch (type) {
        case TypeSpin::TinyMoney: return Constant::TINY_MONEY_IN_TREASURE;
        case TypeSpin::SmallMoney: return Constant::SMALL_MONEY_IN_TREASURE;
        case TypeSpin::MediumMoney: return Constant::MEDIUM_MONEY_IN_TREASURE;
        case TypeSpin::BigMoney: return Constant::BIG_MONEY_IN_TREASURE;
        default: return 0;
    }
}

void LuckySpin::Start() {
    if (RequiredRefs::Check(*this)) ShowMoney(GameManager::Instance->currentMoney);
}

void LuckySpin::ListRequired(RequiredRefs& refs) const {
    refs.Require(root, "root");
    refs.Require(spinTransform, "spinTransform");
    refs.Require(curentMoney, "curentMoney");
    refs.Require(effectDiamon, "effectDiamon");
    refs.Require(panelItem, "panelItem");
    refs.Require(buttonSpin, "buttonSpin");
}

void LuckySpin::Update() {
    if (!isOpen()) return;
    buttonSpin->interactable = !isTurning() && dailySpin.IsFree();
    if (txtNextSpin)
        txtNextSpin->text = isTurning()          ? ""
                            : dailySpin.IsFree() ? "ONE FREE SPIN EVERY DAY"
                                                 : "NEXT FREE SPIN IN " + dailySpin.WaitText();
    if (!engine::Input::GetKeyDown(engine::Key::Escape) && !engine::Input::GetKeyDown(engine::Key::GamepadStart))
        return;
    // The key closes one layer at a time: the item panel first, then the whole screen.
    if (panelItem->activeSelf())
        panelItem->SetActive(false);
    else
        OnClickClose();
}

void LuckySpin::Show() {
    if (!enabled()) return;
    root->SetActive(true);
    panelItem->SetActive(false);
    ShowMoney(GameManager::Instance->currentMoney);
    if (AdManager::Instance) AdManager::Instance->ShowBanner();
}

void LuckySpin::OnClickClose() {
    // The spin is the player's once drawn: leaving pays it now.
    if (isTurning()) turn.Complete();
    // The money was credited when the turn completed, so this only finishes the label;
    // OnCountMoney ignores landings that come later.
    if (countJumpMoney < landingsDue) EndCountUp();
    panelItem->SetActive(false);
    root->SetActive(false);
}

void LuckySpin::OnClickSpin() {
    // One spin, one payout: no second draw while the wheel turns.
    if (isTurning() || !dailySpin.IsFree()) return;
    // Saved before the draw, so quitting during the turn does not give the spin back.
    dailySpin.Use();
    typeSpin = GameManager::Instance->RandomBonusSpin();
    SpinWheel(SegmentOf(typeSpin), TOTAL_SEGMENTS, SEGMENT_OFFSET);
}

void LuckySpin::SpinWheel(int indexResult, int totalResult, float offset) {
    const float z = spinTransform->LocalEulerAngles().z;
    spinTransform->SetLocalEulerAngles({0.0f, 0.0f, std::fmod(z, 360.0f)});
    // For index 2 of 8 and 5 rounds: 2 * 360 / 8 - 1800 = -1710 degrees, plus the offset.
    // Multiplying before dividing keeps the integer loss under one degree.
    const float target = static_cast<float>(indexResult * 360 / totalResult - roundNumber * 360) + offset;
    turn = engine::Tween::Rotate(spinTransform.Get(), {0.0f, 0.0f, target}, SPIN_SECONDS).OnComplete([this] {
        OnCompleteSpin();
    });
}

void LuckySpin::OnCompleteSpin() {
    GameManager* gm = GameManager::Instance;
    if (const int32_t money = MoneyOf(typeSpin); money > 0) {
        // The old balance is noted before the payout, so the label can climb from it.
        totaMoney = gm->currentMoney;
        gm->GetMoney(money);
        return ShowMoneyBonus(money);
    }
    switch (typeSpin) {
        case TypeSpin::Hat: itemData = gm->GetRandomHatForSpin(); break;
        case TypeSpin::Skin: itemData = gm->GetRandomSkinForSpin(); break;
        case TypeSpin::Pet: itemData = gm->GetRandomPetForSpin(); break;
        default: return;
    }
    ShowPanelItem();
}

void LuckySpin::ShowMoneyBonus(int32_t _money) {
    countJumpMoney = 0;
    landingsDue = effectDiamon->Count();
    // With no diamonds there is no landing to end the count-up, so the final balance is shown at
    // once.
    if (landingsDue == 0) return EndCountUp();
    // Integer division: 100 over 8 landings gives 12 each, 96 in all, and EndCountUp makes up the
    // last 4 by showing the real balance.
    countMoney = _money / landingsDue;
    effectDiamon->numPerDiamond = countMoney;
    // The landings come back here, whatever other screen the scene holds.
    effectDiamon->SetOnCompleteJump([this](int32_t) { OnCountMoney(); });
    effectDiamon->StartEffect();
}

void LuckySpin::OnCountMoney() {
    // Landings after the count-up has ended must not add to the label again.
    if (countJumpMoney >= landingsDue) return;
    countJumpMoney += 1;
    totaMoney += countMoney;
    ShowMoney(totaMoney);
    if (countJumpMoney == landingsDue) EndCountUp();
}

void LuckySpin::EndCountUp() {
    // The true total holds the remainder of the steps too.
    countJumpMoney = landingsDue;
    ShowMoney(GameManager::Instance->currentMoney);
}

void LuckySpin::ShowPanelItem() {
    panelItem->SetActive(true);
    // No item was left to win: the panel says so, without a picture.
    if (txtItem) txtItem->text = itemData ? Upper(itemData->name) : "YOU HAVE THEM ALL";
    if (!iconItem) return;
    iconItem->sprite = itemData ? GameManager::Instance->GetSprite(itemData) : nullptr;
    // Covers both no item and an item without a sprite, so no empty image is left showing.
    iconItem->gameObject()->SetActive(iconItem->sprite != nullptr);
}

void LuckySpin::ShowMoney(int32_t money) {
    totaMoney = money;
    curentMoney->text = std::to_string(money);
}

}  // namespace game
