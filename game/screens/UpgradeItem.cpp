/*
 * Keeps one weapon's row in step with the weapon record and the money held by the game manager. A
 * purchase is paid for and saved here, then handed to the onClickUpgrade callback that
 * UpgradeWeapon installs, which raises the level and refreshes the rows. OnLevelUp answers a
 * gained level by repainting the row, lighting it briefly and making the weapon the carried one.
 */
#include "game/screens/UpgradeItem.h"

#include <string>

#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/screens/UpgradeWeapon.h"

namespace game {

// Points into the game manager's own record rather than a copy, so each call sees current values.
// Callers must handle nullptr.
Weapon* UpgradeItem::Record() const {
    GameManager* gm = GameManager::Instance;
    if (!gm) return nullptr;
    switch (type) {
        case TypeWeapon::Knife: return &gm->currentKnife;
        case TypeWeapon::Gun: return &gm->currentGun;
    }
    return nullptr;
}

void UpgradeItem::Refresh(const Weapon& weapon) {
    // At the top level both ways of upgrading disappear, while the level, bar and price are still
    // painted.
    const bool more = weapon.level < Constant::MAX_LEVEL_WEAPON;
    if (buttonAds) buttonAds->gameObject()->SetActive(more);
    if (buttonMoney) buttonMoney->SetActive(more);
    // A maxExp of 0 would divide by zero, so the bar is then left as it was. Otherwise 30 of 120
    // fills it to 0.25.
    if (sliderEXP && weapon.maxExp > 0)
        sliderEXP->SetValue(static_cast<float>(weapon.currentExp) / static_cast<float>(weapon.maxExp));
    if (icon && GameManager::Instance) icon->sprite = GameManager::Instance->GetSpriteWeapon(type, weapon.level);
    if (txtLevel) txtLevel->text = "LEVEL " + std::to_string(weapon.level);
    // maxExp serves twice: as the experience the bar needs and as the price in money.
    if (txtPrice) txtPrice->text = std::to_string(weapon.maxExp);
    RefreshMoneyButton();
}

void UpgradeItem::UpdateState() {
    if (const Weapon* weapon = Record()) Refresh(*weapon);
    RefreshAdsButton();
}

void UpgradeItem::RefreshMoneyButton() {
    const GameManager* gm = GameManager::Instance;
    const Weapon* weapon = Record();
    if (!buttonMoney || !gm || !weapon) return;
    if (auto* button = buttonMoney->GetComponent<engine::Button>())
        button->interactable = gm->currentMoney >= weapon->maxExp;
}

void UpgradeItem::RefreshAdsButton() {
    if (buttonAds) buttonAds->interactable = AdManager::Instance && AdManager::Instance->HasReward();
}

void UpgradeItem::OnEnable() { RefreshAdsButton(); }

void UpgradeItem::ShowCarried() {
    const GameManager* gm = GameManager::Instance;
    if (mToggle && gm && static_cast<int32_t>(type) == gm->currentWeapon) mToggle->SetIsOn(true);
}

void UpgradeItem::Update() {
    // Every frame, as the money may change anywhere.
    RefreshMoneyButton();
    // Unscaled time keeps the video check running even when the game's time scale is zero.
    const float now = engine::Time::unscaledTime;
    if (now <= currentTime + Constant::TIME_CHECK_REWARD) return;
    RefreshAdsButton();
    currentTime = now;
}

void UpgradeItem::OnClickUpgrade() {
    GameManager* gm = GameManager::Instance;
    Weapon* weapon = Record();
    if (!gm || !weapon) return;
    // Checked again at the click, whatever the button's state; money exactly equal to the price is
    // enough.
    if (gm->currentMoney < weapon->maxExp) {
        if (UpgradeWeapon::Instance) UpgradeWeapon::Instance->ShowNotEnoughMoney();
        return;
    }
    // The price is taken before the callback, since levelling up may change maxExp.
    gm->currentMoney -= weapon->maxExp;
    gm->SaveInfo();
    if (onClickUpgrade) onClickUpgrade(type);
}

void UpgradeItem::OnClickAds() {
    if (AdManager::Instance) AdManager::Instance->ShowRewardAd(TypeReward::Weapon, type, UpgradeWeapon::Instance);
}

void UpgradeItem::OnLevelUp() {
    if (ligt) ligt->SetActive(true);
    if (const Weapon* weapon = Record()) Refresh(*weapon);
    // The levelled weapon becomes the carried one, and its toggle shows it:
    // switching the toggle on runs OnClickReview through its handler.
    if (mToggle && !mToggle->isOn())
        mToggle->SetIsOn(true);
    else
        OnClickReview(true);
    // Drops a hide still pending from an earlier level-up. With level-ups at 0 and 0.3 seconds,
    // the light goes out at 0.8 instead of 0.5.
    CancelInvoke("HideLight");
    Invoke("HideLight", LIGHT_SECONDS, [this] { HideLight(); });
}

void UpgradeItem::OnClickReview(bool _value) {
    // A toggle also reports being switched off, as when another row in the group is chosen; only
    // the row switched on may set the carried weapon.
    if (!_value) return;
    if (UpgradeWeapon::Instance) UpgradeWeapon::Instance->ShowPreview(type);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->currentWeapon = static_cast<int32_t>(type);
    gm->SaveCurrentWeapon();
}

void UpgradeItem::HideLight() {
    if (ligt) ligt->SetActive(false);
}

}  // namespace game
