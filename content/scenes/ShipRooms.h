#pragma once

namespace engine {
class Transform;
}
namespace game {
class GameManager;
}

namespace content {

// The ship's room pieces and the level key, built once under the
// persistent root: every room inactive in GameManager::listRoom (in the
// ship file's order) with its task stations, crew counter and vents, the
// key's spawn points, and the key itself. Levels place the rooms they use.
class ShipRooms {
public:
    static void Build(game::GameManager& manager, engine::Transform* root);
};

}  // namespace content
