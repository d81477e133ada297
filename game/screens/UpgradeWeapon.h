#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/IUpgradeScreen.h"
#include "game/core/Singleton.h"
#include "game/screens/PreviewScreen.h"
#include "game/screens/UpgradeItem.h"

namespace game {

// The weapon upgrade screen of the persistent hierarchy: one row per
// weapon, levels bought for money or earned by videos, and the dressed
// figure holding the carried weapon.
class UpgradeWeapon : public Singleton<UpgradeWeapon, PreviewScreen>, public IUpgradeScreen, public IWeaponReward {
public:
    std::vector<engine::Ref<UpgradeItem>> arrayUpgradeItems;

    void Start() override;

    void Show() override;
    void UpdateStateItem();
    void OnClickUpgrade(TypeWeapon _type);
    void OnWatchAds(TypeWeapon _type) override;
    void OnItemLevelUp(TypeWeapon _type) override;
    void ShowPreview(TypeWeapon _type);
};

}  // namespace game
