#include "game/hunt/Room.h"

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/hunt/IRoomOccupant.h"

namespace game {
namespace {

IRoomOccupant* CrewmateOf(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Constant::TAG_CREWMATE)) return nullptr;
    return other->GetComponentInParent<IRoomOccupant>();
}

}  // namespace

void Room::OnEnable() { numCremates = 0; }

void Room::OnTriggerEnter(engine::Collider* other) {
    IRoomOccupant* crewmate = CrewmateOf(other);
    if (!crewmate) return;
    crewmate->SetCurrentRoom(this);
    numCremates += 1;
}

void Room::OnTriggerExit(engine::Collider* other) {
    IRoomOccupant* crewmate = CrewmateOf(other);
    if (!crewmate) return;
    numCremates -= 1;
    // Where room volumes overlap at a doorway the crewmate may already stand
    // in the next room; forgetting that one would leave it counted there
    // after a death.
    if (crewmate->CurrentRoom() == this) crewmate->SetCurrentRoom(nullptr);
}

}  // namespace game
