#include "content/scenes/ShipRooms.h"

#include "content/models/Loot.h"
#include "content/models/ModelKit.h"
#include "content/ship/RoomBuilder.h"
#include "content/ship/ShipData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/hunt/KeyObject.h"
#include "game/hunt/Room.h"
#include "game/hunt/TaskObject.h"

namespace content {

void ShipRooms::Build(game::GameManager& manager, engine::Transform* root) {
    // What is wrong with the file was told when the levels were registered.
    const auto ship = ShipData::Load();
    if (!ship) {
        engine::Debug::Log("no ship: the levels have no rooms");
        return;
    }
    engine::Transform* rooms = ModelKit::Empty("Rooms", root)->transform();
    for (size_t i = 0; i < ship->rooms.size(); ++i) {
        const RoomParts parts = RoomBuilder::Build(*ship, static_cast<int>(i), rooms);
        for (const RoomParts::Task& task : parts.tasks) {
            auto* station = task.root->AddComponent<game::TaskObject>();
            station->timeToDone = task.data->timeToDone;
            station->percent = task.data->percent;
        }
        if (parts.volume) parts.volume->AddComponent<game::Room>();
        for (engine::Transform* spawn : parts.keySpawns) manager.pointSpawnKey.push_back(spawn);
        parts.root->SetActive(false);
        manager.listRoom.push_back(parts.root);
    }
    const Loot::Key key = Loot::BuildKey(root);
    key.root->AddComponent<game::KeyObject>()->mBody = key.body;
    key.root->SetActive(false);
    manager.keyObject = key.root;
}

}  // namespace content
