#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/IUpgradeScreen.h"
#include "game/core/Singleton.h"
#include "game/screens/PreviewModel.h"
#include "game/screens/UpgradeItem.h"

namespace game {

// The weapon upgrade screen of the persistent hierarchy: one row per
// weapon, levels bought for money or earned by videos, and the dressed
// figure holding the carried weapon.
class UpgradeWeapon : public Singleton<UpgradeWeapon>, public IUpgradeScreen, public IWeaponReward {
public:
    std::vector<engine::Ref<UpgradeItem>> arrayUpgradeItems;
    engine::Ref<PreviewModel> previewModel;
    engine::Ref<engine::GameObject> shopObj;  // the not-enough-money popup
    engine::Ref<engine::GameObject> root;

    void Start() override;
    void Update() override;

    void Show() override;
    void UpdateStateItem();
    void OnClickUpgrade(TypeWeapon _type);
    void OnWatchAds(TypeWeapon _type) override;
    void OnItemLevelUp(TypeWeapon _type) override;
    void ShowPreview(TypeWeapon _type);
    void OnClickBack();
    void ShowNotEnoughMoney();
    bool isOpen() const { return root && root->activeSelf(); }
};

}  // namespace game
