/*
 * Decides whether a loaded level can be played, by holding its numbers against fixed limits and
 * its indices against the lists they point into. Failures gather in one FieldCheck and come back
 * as text, which the caller takes as playable when empty. The checks run from the outside in: head
 * counts, rooms against the ship, stations against rooms, then task lists against stations.
 * Stations look up ship pieces through room indices, so the rooms have to be tested first.
 */
#include <string>

#include "content/data/FieldCheck.h"
#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"

namespace content {
namespace {

// Far beyond any level made, well within what the game's numbers hold:
// five times the money stays an int32, and the crew fits its colours.
constexpr int MAX_CREW = 64;
constexpr double MAX_BONUS_MONEY = 1'000'000;
constexpr double MAX_COORDINATE = 10'000;
// Ten full turns either way, in degrees, so an angle wound past 360 still passes.
constexpr double MAX_ANGLE = 3600;
constexpr double MIN_TASK_SECONDS = 0.05;  // shorter would finish a station every frame
constexpr double MAX_TASK_SECONDS = 3600;
constexpr double MIN_SPEED = 0.1;
constexpr double MAX_SPEED = 50;
constexpr double MAX_STOPPING = 10;
constexpr double MIN_SCALE = 0.01;
constexpr double MAX_SCALE = 100;

using F = FieldCheck;

// Rooms, player, crewmates and bodies share these bounds; field is the owner's name, which the
// member names are joined to for the report.
void Pose(FieldCheck& check, std::string_view field, const glm::vec3& pos, const glm::vec3& rotate) {
    check.Within(F::Member(field, "pos"), pos, -MAX_COORDINATE, MAX_COORDINATE);
    check.Within(F::Member(field, "rotate"), rotate, -MAX_ANGLE, MAX_ANGLE);
}

std::string Counted(size_t count, const char* things) { return std::to_string(count) + " " + things; }

}  // namespace

std::string LevelData::Unplayable(int number, const ShipData& ship) const {
    FieldCheck check;
    if (level != number) check.Fail("level", std::to_string(level) + " in the file of level " + std::to_string(number));
    check.Within("numCrewmate", numCrewmate, 1, MAX_CREW);
    // A negative count becomes a huge size_t here, so it cannot match the list either.
    if (static_cast<size_t>(numCrewmate) != crewmates.size())
        check.Fail("numCrewmate",
                   std::to_string(numCrewmate) + " but " + Counted(crewmates.size(), "crewmates are placed"));
    // Spare colours are allowed: 5 crewmates with 11 colours pass, 5 with 4 fail.
    if (colorCrewmates.size() < crewmates.size())
        check.Fail("colorCrewmates",
                   Counted(colorCrewmates.size(), "colours for ") + Counted(crewmates.size(), "crewmates"));
    for (size_t i = 0; i < colorCrewmates.size(); ++i)
        check.Within(F::Element("colorCrewmates", i), colorCrewmates[i], 0, 1);
    check.Within("bonusMoney", bonusMoney, 0, MAX_BONUS_MONEY);

    if (listRoom.empty()) check.Fail("listRoom", "the level has no rooms");
    for (size_t r = 0; r < listRoom.size(); ++r) {
        const std::string field = F::Element("listRoom", r);
        check.Index(F::Member(field, "index"), listRoom[r].index, ship.rooms.size(), "rooms of the ship");
        Pose(check, field, listRoom[r].pos, listRoom[r].rotate);
        check.Within(F::Member(field, "scalse"), listRoom[r].scalse, MIN_SCALE, MAX_SCALE);
    }
    Pose(check, "player", player.pos, player.rotate);

    for (size_t s = 0; s < stations.size(); ++s) {
        const StationInfo& station = stations[s];
        const std::string field = F::Element("stations", s);
        check.Index(F::Member(field, "room"), station.room, listRoom.size(), "rooms of the level");
        // The next lines index listRoom and ship.rooms directly, so they may run only while
        // nothing at all has failed. One room with an index beyond the ship's list ends this loop
        // at the first station, even if that station's own room number is good.
        if (!check.Ok()) break;
        const int piece = listRoom[static_cast<size_t>(station.room)].index;
        check.Index(F::Member(field, "station"), station.station, ship.rooms[static_cast<size_t>(piece)].tasks.size(),
                    "stations of its room");
        check.Within(F::Member(field, "timeToDone"), station.timeToDone, MIN_TASK_SECONDS, MAX_TASK_SECONDS);
        check.Within(F::Member(field, "percent"), station.percent, 0, 1);
    }
    for (size_t c = 0; c < crewmates.size(); ++c) {
        const CrewmateInfo& crewmate = crewmates[c];
        const std::string field = F::Element("crewmates", c);
        Pose(check, field, crewmate.pos, crewmate.rotate);
        check.Within(F::Member(field, "moveSpeed"), crewmate.moveSpeed, MIN_SPEED, MAX_SPEED);
        check.Within(F::Member(field, "stoppingDistance"), crewmate.stoppingDistance, 0, MAX_STOPPING);
        // An empty task list passes, as the loop then has nothing to test.
        for (size_t t = 0; t < crewmate.listTask.size(); ++t)
            check.Index(F::Element(F::Member(field, "listTask"), t), crewmate.listTask[t], stations.size(),
                        "stations of the level");
    }
    for (size_t b = 0; b < bodies.size(); ++b) {
        const std::string field = F::Element("bodies", b);
        Pose(check, field, bodies[b].pos, bodies[b].rotate);
        check.Within(F::Member(field, "color"), bodies[b].color, 0, 1);
    }
    return check.Problem();
}

}  // namespace content
