#pragma once
#include <memory>
#include <vector>

namespace engine {
class Texture;
class Transform;
}
namespace game {
class GameManager;
struct ListItemData;
}  // namespace game

namespace content {

// Stocks GameManager's pools from the shipped catalogue: the makers of a
// knife and a gun per weapon level (each gun with its Gun and muzzle flash),
// a hat per hat id and a pet per pet id, each built inactive under its pool
// root (made under `root` when unset) when first looked up, since most are
// never held or worn; a suit texture per skin id; and the five icon atlases,
// whose icons an IconStudio under `root` paints once they are first looked up.
class IconStudio;

class Equipment {
public:
    // The icons of every item, in catalogue order (weapons by level).
    struct Icons {
        std::vector<std::shared_ptr<engine::Texture>> hats, skins, pets, knives, guns;
    };

    // Queues the icon of every item on the studio; `skinTextures` runs
    // alongside `skins`.
    static Icons QueueIcons(IconStudio& studio, const game::ListItemData& hats, const game::ListItemData& skins,
                            const std::vector<std::shared_ptr<engine::Texture>>& skinTextures,
                            const game::ListItemData& pets);
    static void Stock(game::GameManager& manager, engine::Transform* root, const game::ListItemData& hats,
                      const game::ListItemData& skins, const game::ListItemData& pets);
};

}  // namespace content
