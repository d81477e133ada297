#pragma once

namespace engine {
class Transform;
}

namespace game {
class GameManager;
class UpgradeWeapon;
}  // namespace game

namespace content {

// The weapon upgrade screen of the persistent hierarchy: the figure with
// the carried weapon over a knife row and a gun row, a back button (Escape
// too) and the not-enough-money popup.
class UpgradeView {
public:
    static game::UpgradeWeapon* Build(game::GameManager& manager, engine::Transform* root);
};

}  // namespace content
