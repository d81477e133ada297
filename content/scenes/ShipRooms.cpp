/*
 * Turns the ship's data into room objects and attaches the game components that make them
 * playable. RoomBuilder supplies the bare parts of a room; this code adds stations, the room's
 * counter, vents, doors and the light switch, then files the room with the game manager. The
 * manager's lists are appended to and not cleared, so a second run would enter every room twice.
 */
#include "content/scenes/ShipRooms.h"

#include "content/models/Loot.h"
#include "content/models/ModelKit.h"
#include "content/scenes/ShipVents.h"
#include "content/scenes/HuntHud.h"
#include "content/ship/RoomBuilder.h"
#include "content/ship/ShipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/hunt/ButtonDoor.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/Door.h"
#include "game/hunt/KeyObject.h"
#include "game/hunt/LightOff.h"
#include "game/hunt/Room.h"
#include "game/hunt/TaskObject.h"

namespace content {
namespace {

void WireDoor(const RoomParts::Door& piece) {
    auto* door = piece.root->AddComponent<game::Door>();
    door->mAnim = piece.anim;
    // The animation's first state is open, with the blocker off.
    door->isOpen = true;
    door->doorSound = piece.sound;
    // The button is built at the door's own anchor, and the component keeps both the group and the
    // button it gets back.
    const HuntHud::DoorButton button = HuntHud::BuildDoorButton(piece.buttonAnchor);
    door->uiVentGroup = button.uiVentGroup;
    door->buttonDoor = button.buttonDoor;
}

void WireLightSwitch(const RoomParts::LightSwitch& piece) {
    auto* light = piece.root->AddComponent<game::LightOff>();
    const HuntHud::LightSwitchButton button = HuntHud::BuildLightSwitchButton(piece.buttonAnchor);
    light->uiVentGroup = button.uiVentGroup;
    light->buttonDoor = button.buttonDoor;
    light->mVolume = piece.volume;
    light->mAnim = piece.anim;
}

}  // namespace

void ShipRooms::Build(game::GameManager& manager, engine::Transform* root) {
    // What is wrong with the file was told when the levels were registered.
    const auto ship = ShipData::Load();
    // Returning here leaves the manager's room list, spawn points and key object as they were.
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
        // A room without a volume gets no Room component; the vents are then wired with a null
        // room.
        game::Room* room = parts.volume ? parts.volume->AddComponent<game::Room>() : nullptr;
        ShipVents::Wire(parts, room);
        for (const RoomParts::Door& piece : parts.doors) WireDoor(piece);
        if (parts.lightSwitch) WireLightSwitch(*parts.lightSwitch);
        // Spawn points of all rooms go into one flat list, in room order, without a note of the
        // room they belong to.
        for (engine::Transform* spawn : parts.keySpawns) manager.pointSpawnKey.push_back(spawn);
        parts.root->SetActive(false);
        // Each pass adds exactly one room, so on a list that began empty the index equals the
        // room's index in the ship data. Skipping a room here would shift all that follow.
        manager.listRoom.push_back(parts.root);
    }
    const Loot::Key key = Loot::BuildKey(root);
    // The component goes on the key's root and is given the body as a separate part. Like the
    // rooms, the key is left inactive.
    key.root->AddComponent<game::KeyObject>()->mBody = key.body;
    key.root->SetActive(false);
    manager.keyObject = key.root;
}

}  // namespace content
