#include "game/screens/StartGameButton.h"

#include "game/screens/UIManager.h"

namespace game {

void StartGameButton::OnClick() {
    if (UIManager::Instance) UIManager::Instance->StartGame();
}

}  // namespace game
