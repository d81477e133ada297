/*
 * Closes the shared preview screen and handles its back keys. One press undoes one layer: the
 * money popup if it is up, otherwise the whole screen.
 */
#include "game/screens/PreviewScreen.h"

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/screens/CanvasControl.h"

namespace game {

void PreviewScreen::ShowNotEnoughMoney() {
    if (shopObj) shopObj->SetActive(true);
}

void PreviewScreen::OnClickBack() {
    if (root) root->SetActive(false);
    if (CanvasControl::Instance) CanvasControl::Instance->Show();
    // Has to come before the player's loads below, which draw on the same pools.
    if (previewModel) previewModel->ReturnObject();
    // The figure held the player's own pooled models; the player takes them again.
    if (GameManager* gm = GameManager::Instance; gm && gm->mPlayer) {
        gm->mPlayer->LoadWeapon();
        gm->mPlayer->LoadLayout();
    }
}

void PreviewScreen::Update() {
    if (!isOpen()) return;
    if (!engine::Input::GetBackDown() && !engine::Input::GetKeyDown(engine::Key::GamepadStart))
        return;
    if (shopObj && shopObj->activeSelf())
        shopObj->SetActive(false);
    else
        OnClickBack();
}

}  // namespace game
