#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Enums.h"

namespace game {

struct Weapon;

// One weapon's row of the upgrade screen: level, experience bar, the price
// of the next level, the buy and ad buttons, and the toggle that makes it
// the carried weapon (the rows' toggles share one group).
class UpgradeItem : public engine::Component {
public:
    engine::Ref<engine::Button> buttonAds;
    engine::Ref<engine::GameObject> buttonMoney;  // holds a button, greyed while the money falls short
    engine::Ref<engine::GameObject> ligt;  // the light after a level-up
    engine::Ref<engine::Slider> sliderEXP;
    std::function<void(TypeWeapon)> onClickUpgrade;
    TypeWeapon type = TypeWeapon::Knife;
    engine::Ref<engine::Toggle> mToggle;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtPrice;
    float currentTime = 0.0f;

    static constexpr float LIGHT_SECONDS = 0.5f;

    void UpdateState();
    void OnClickUpgrade();
    void OnClickAds();
    void OnLevelUp();
    void OnClickReview(bool _value);
    void HideLight();
    // Switches this row's toggle on when its weapon is the carried one; run
    // once the screen is up, when the whole toggle group is live.
    void ShowCarried();

    void OnEnable() override;
    void Update() override;

private:
    // This row's weapon record, or nullptr.
    Weapon* Record() const;
    void Refresh(const Weapon& weapon);
    void RefreshAdsButton();
    void RefreshMoneyButton();
};

}  // namespace game
