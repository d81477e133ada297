/*
 * Reads ship.json and turns down a ship whose values cannot be built or walked. Load goes from
 * text to parsed record to Unusable, and the first step that fails gives nullopt with the reason
 * in *problem. Unusable checks the ship-wide sizes before the rooms, because the limits inside a
 * room derive from roomSize. All checks report to one FieldCheck, whose Problem() is the result.
 */
#include "content/ship/ShipData.h"

#include <algorithm>

#include "content/data/FieldCheck.h"
#include "game/core/DataFolder.h"

namespace content {
namespace {

using F = FieldCheck;

constexpr double MAX_ROOM_SIZE = 100;
constexpr double MAX_WALL_HEIGHT = 20;
// Ten full turns either way, so angles in the data need not be reduced to a single turn.
constexpr double MAX_ANGLE = 3600;
constexpr double MIN_TASK_SECONDS = 0.05;  // shorter would finish a station every frame
constexpr double MAX_TASK_SECONDS = 3600;
// Valid sides are 0 to 3, the same numbering that RoomFrame uses.
constexpr size_t SIDES = 4;

// Checks one room, building the path of each field on the way down so that a message can name the
// exact entry. Positions may lie up to a whole roomSize from the centre on each axis: with 10 the
// floor ends at 5, yet 10 still passes.
void Room(FieldCheck& check, const ShipData& ship, size_t r) {
    const RoomData& room = ship.rooms[r];
    const std::string field = F::Element("rooms", r);
    // Everything in a room lies on or near its floor square.
    const double reach = ship.roomSize;
    for (size_t i = 0; i < room.openings.size(); ++i)
        check.Index(F::Element(F::Member(field, "openings"), i), room.openings[i], SIDES, "sides");
    for (size_t i = 0; i < room.doors.size(); ++i) {
        const std::string door = F::Element(F::Member(field, "doors"), i);
        check.Index(door, room.doors[i], SIDES, "sides");
        // A door needs a doorway on its own side: with openings 0 and 2, a door on side 1 is
        // refused.
        if (std::find(room.openings.begin(), room.openings.end(), room.doors[i]) == room.openings.end())
            check.Fail(door, "side " + std::to_string(room.doors[i]) + " has no doorway");
    }
    check.Within(F::Member(field, "floorColor"), room.floorColor, 0, 1);
    check.Within(F::Member(field, "wallColor"), room.wallColor, 0, 1);
    for (size_t v = 0; v < room.vents.size(); ++v) {
        const std::string vent = F::Element(F::Member(field, "vents"), v);
        check.Within(F::Member(vent, "pos"), room.vents[v].pos, -reach, reach);
        // Neighbours are indices into this same room's vents, so with three vents only 0 to 2 are
        // valid. A vent without neighbours passes.
        const auto& neighbours = room.vents[v].ventNeighbour;
        for (size_t n = 0; n < neighbours.size(); ++n)
            check.Index(F::Element(F::Member(vent, "ventNeighbour"), n), neighbours[n], room.vents.size(),
                        "vents of the room");
    }
    for (size_t t = 0; t < room.tasks.size(); ++t) {
        const std::string task = F::Element(F::Member(field, "tasks"), t);
        check.Within(F::Member(task, "pos"), room.tasks[t].pos, -reach, reach);
        check.Within(F::Member(task, "rotate"), room.tasks[t].rotate, -MAX_ANGLE, MAX_ANGLE);
        check.Within(F::Member(task, "timeToDone"), room.tasks[t].timeToDone, MIN_TASK_SECONDS, MAX_TASK_SECONDS);
        // A fraction despite its name: 0.05 means five in a hundred, and 5 is refused.
        check.Within(F::Member(task, "percent"), room.tasks[t].percent, 0, 1);
    }
    for (size_t k = 0; k < room.keySpawns.size(); ++k)
        check.Within(F::Element(F::Member(field, "keySpawns"), k), room.keySpawns[k], -reach, reach);
    // The list stands for an optional value: RoomParts has room for a single switch.
    if (room.lightSwitch.size() > 1) check.Fail(F::Member(field, "lightSwitch"), "a room has one light switch at most");
    for (size_t l = 0; l < room.lightSwitch.size(); ++l) {
        const std::string light = F::Element(F::Member(field, "lightSwitch"), l);
        check.Within(F::Member(light, "pos"), room.lightSwitch[l].pos, -reach, reach);
        check.Within(F::Member(light, "rotate"), room.lightSwitch[l].rotate, -MAX_ANGLE, MAX_ANGLE);
    }
    for (size_t p = 0; p < room.props.size(); ++p) {
        const std::string prop = F::Element(F::Member(field, "props"), p);
        check.Within(F::Member(prop, "pos"), room.props[p].pos, -reach, reach);
        // The lower bound keeps every prop a real box, with no flat or negative side.
        check.Within(F::Member(prop, "size"), room.props[p].size, 0.01, reach);
        check.Within(F::Member(prop, "rotate"), room.props[p].rotate, -MAX_ANGLE, MAX_ANGLE);
    }
}

}  // namespace

// problem may be null when the caller needs no reason.
std::optional<ShipData> ShipData::Load(std::string* problem) {
    const auto text = game::DataFolder::ReadText("ship.json", problem);
    if (!text) return std::nullopt;
    auto ship = engine::ReadJson<ShipData>(*text, problem);
    if (!ship) return std::nullopt;
    if (std::string why = ship->Unusable(); !why.empty()) {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    }
    return ship;
}

std::string ShipData::Unusable() const {
    FieldCheck check;
    check.Within("roomSize", roomSize, 1, MAX_ROOM_SIZE);
    check.Within("wallHeight", wallHeight, 0.1, MAX_WALL_HEIGHT);
    // At a quarter of the room each, two facing walls leave at least half of it free. The widest
    // doorway is that free width, 10 - 2 * 0.2 = 9.6 by default, so the upper limit for doorWidth
    // stays above its lower one.
    check.Within("wallThickness", wallThickness, 0.01, roomSize / 4);
    check.Within("doorWidth", doorWidth, 0.1, roomSize - 2 * wallThickness);
    if (rooms.empty()) check.Fail("rooms", "the ship has no rooms");
    // Rooms are looked at only while nothing has failed, so the loop ends after the first bad
    // room.
    for (size_t r = 0; r < rooms.size() && check.Ok(); ++r) Room(check, *this, r);
    return check.Problem();
}

}  // namespace content
