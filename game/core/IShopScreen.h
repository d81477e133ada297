#pragma once

namespace game {

// The item shop (ItemShopManager), referenced by GameManager::itemShopManager.
class IShopScreen {
public:
    virtual ~IShopScreen() = default;
    // Starts the routine that builds the shop's cells.
    virtual void InitItem() = 0;
    virtual void Show() = 0;
};

}  // namespace game
