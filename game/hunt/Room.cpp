#include "game/hunt/Room.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"

namespace game {
namespace {

Crewmate* CrewmateOf(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Constant::TAG_CREWMATE)) return nullptr;
    return other->GetComponentInParent<Crewmate>();
}

}  // namespace

void Room::OnEnable() { numCremates = 0; }

void Room::OnTriggerEnter(engine::Collider* other) {
    Crewmate* crewmate = CrewmateOf(other);
    if (!crewmate) return;
    crewmate->rooms.push_back(this);
    crewmate->currentRoom = this;
    numCremates += 1;
}

void Room::OnTriggerExit(engine::Collider* other) {
    Crewmate* crewmate = CrewmateOf(other);
    if (!crewmate) return;
    numCremates -= 1;
    // Where room volumes overlap at a doorway the crewmate may still stand in
    // the other room, which counts it too.
    std::erase(crewmate->rooms, engine::Ref<Room>(this));
    crewmate->currentRoom = crewmate->rooms.empty() ? engine::Ref<Room>() : crewmate->rooms.back();
}

}  // namespace game
