#pragma once

namespace engine {
class Transform;
}

namespace game {
class GameManager;
class ItemShopManager;
}  // namespace game

namespace content {

// The item shop of the persistent hierarchy: a popup over the level with
// the preview on top, tabs of hats, skins and pets over scrolling lists of
// cells, a back button (Escape too) and the not-enough-money popup.
class ShopView {
public:
    // Over every level screen.
    static constexpr int SORTING_ORDER = 30;

    static game::ItemShopManager* Build(game::GameManager& manager, engine::Transform* root);
};

}  // namespace content
