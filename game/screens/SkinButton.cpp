/*
 * Passes the press to ShowSkinScene and needs a live GameManager.
 */
#include "game/screens/SkinButton.h"

#include "game/core/GameManager.h"

namespace game {

void SkinButton::OnClick() { GameManager::Instance->ShowSkinScene(); }

}  // namespace game
