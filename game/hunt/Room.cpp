/*
 * Keeps a head count of the crewmates in a room from their trigger contacts, and tells each one
 * which room it enters or leaves. Enabling the room starts the count from zero.
 */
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
    crewmate->EnterRoom(this);
    numCremates += 1;
}

void Room::OnTriggerExit(engine::Collider* other) {
    IRoomOccupant* crewmate = CrewmateOf(other);
    if (!crewmate) return;
    // The count is already lowered when the crewmate's LeaveRoom runs.
    numCremates -= 1;
    crewmate->LeaveRoom(this);
}

}  // namespace game
