/*
 * Starts whichever HUD is present; the two are checked separately because either may be absent.
 */
#include "game/screens/StartGameButton.h"

#include "game/core/FindInstance.h"
#include "game/core/IBonusHud.h"
#include "game/screens/UIManager.h"

namespace game {

void StartGameButton::OnClick() {
    if (UIManager::Instance) UIManager::Instance->StartGame();
    if (auto* bonus = FindInstance<IBonusHud>()) bonus->StartGame();
}

}  // namespace game
