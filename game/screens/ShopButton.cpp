#include "game/screens/ShopButton.h"

#include "game/core/GameManager.h"

namespace game {

// Opens nothing yet: the shop of money packs it is meant for does not exist,
// and ShowShopScene is where it will be opened.
void ShopButton::OnClick() { GameManager::Instance->ShowShopScene(); }

}  // namespace game
