/*
 * Ties the weapon rows, the preview figure and the game manager together. Rows report paid
 * upgrades through a callback set in Start, videos come in through OnWatchAds, and both change the
 * weapon in the game manager before the rows are repainted. OnItemLevelUp passes a gained level to
 * the matching row.
 */
#include "game/screens/UpgradeWeapon.h"

#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"

namespace game {

void UpgradeWeapon::Start() {
    for (const auto& row : arrayUpgradeItems)
        if (row) row->onClickUpgrade = [this](TypeWeapon type) { OnClickUpgrade(type); };
}

void UpgradeWeapon::Show() {
    if (root) root->SetActive(true);
    GameManager* gm = GameManager::Instance;
    if (gm && previewModel) {
        // The figure's layout is loaded before the weapon is put on it.
        previewModel->LoadCurrentLayout();
        ShowPreview(static_cast<TypeWeapon>(gm->currentWeapon));
    }
    UpdateStateItem();
    // Runs after the root is active and the rows are painted, because switching a toggle on can
    // trigger its handler.
    for (const auto& row : arrayUpgradeItems)
        if (row) row->ShowCarried();
    if (AdManager::Instance) AdManager::Instance->ShowBanner();
}

void UpgradeWeapon::ShowPreview(TypeWeapon _type) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !previewModel) return;
    switch (_type) {
        case TypeWeapon::Knife:
            // Levels count from 1 and the models from 0, so level 1 loads index 0.
            previewModel->LoadWeapon(_type, gm->currentKnife.level - 1);
            previewModel->ShowAnimKnife();
            break;
        case TypeWeapon::Gun:
            previewModel->LoadWeapon(_type, gm->currentGun.level - 1);
            previewModel->ShowAnimGun();
            break;
    }
}

void UpgradeWeapon::UpdateStateItem() {
    for (const auto& row : arrayUpgradeItems)
        if (row) row->UpdateState();
}

void UpgradeWeapon::OnClickUpgrade(TypeWeapon _type) {
    if (GameManager* gm = GameManager::Instance) gm->UpLevelWeapon(_type);
    UpdateStateItem();
}

void UpgradeWeapon::OnWatchAds(TypeWeapon _type) {
    if (GameManager* gm = GameManager::Instance) gm->UpdateWeapon(_type, Constant::EXP_PER_ADS);
    UpdateStateItem();
}

void UpgradeWeapon::OnItemLevelUp(TypeWeapon _type) {
    for (const auto& row : arrayUpgradeItems)
        if (row && row->type == _type) {
            row->OnLevelUp();
            return;
        }
}

}  // namespace game
