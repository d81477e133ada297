#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace content {

// Scenes for looking at the shop and the weapon screen (a screenshot, say):
// the saved hunt level with one screen opened over it as its skin or weapon
// button opens it. "Shop" (the hats), "ShopSkins", "ShopPets", "Upgrade".
// They need the persistent hierarchy, so the game boots before they open.
class ScreenScenes {
public:
    static void Register(engine::World& world);
    static bool Has(std::string_view scene);
};

}  // namespace content
