#pragma once

namespace engine {
class Transform;
}
namespace game {
class GameManager;
struct ListItemData;
}  // namespace game

namespace content {

// Stocks GameManager's pools from the shipped catalogue: a knife and a gun
// per weapon level (each gun with its Gun and muzzle flash), a hat per hat
// id and a pet per pet id, all inactive under their pool roots (made under
// `root` when unset); a suit texture per skin id; and the five icon atlases,
// which an IconStudio under `root` paints on the first frame.
class Equipment {
public:
    static void Stock(game::GameManager& manager, engine::Transform* root, const game::ListItemData& hats,
                      const game::ListItemData& skins, const game::ListItemData& pets);
};

}  // namespace content
