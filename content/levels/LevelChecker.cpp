/*
 * Tests a level and returns its problems as lines of text; an empty list means it passed.
 * CheckLayout compares the level's data with the ship's pieces and needs no world. CheckWalks
 * builds the rooms in a world of its own, measures paths on the navigation mesh and feeds them to
 * the crew's forecast and the careless run. Check runs the second only when the first finds
 * nothing, because the walks use room and station indices without testing them again. CheckWalks
 * also keeps its timings in the members whose names begin with "last".
 */
#include "content/levels/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "content/levels/CrewRoute.h"
#include "content/levels/CrewTimeline.h"
#include "content/models/CrewFigure.h"
#include "content/models/Loot.h"
#include "content/ship/RoomBuilder.h"
#include "content/ship/RoomFrame.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "game/core/Constant.h"

namespace content {

namespace {

// Serves for distances and for angles in degrees alike.
constexpr float EPSILON = 0.05f;
constexpr float SWITCH_REACH = 0.8f;  // the spot in front of a light switch the player walks to

template <class... Args>
std::string Say(const char* format, Args... args) {
    // A longer message is cut to 255 characters, not written past the end.
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

bool Near(float a, float b) { return std::abs(a - b) < EPSILON; }

bool OnGrid(const game::RoomInfo& room) {
    // Brings any yaw into 0 to 90, negative ones too: -90 and 450 give 0, -30 gives 60. A hair
    // under a quarter turn ends near 90, hence the test at both ends.
    const float yaw = std::fmod(std::fmod(room.rotate.y, 90.0f) + 90.0f, 90.0f);
    return Near(room.rotate.x, 0) && Near(room.rotate.z, 0) && (yaw < EPSILON || yaw > 90.0f - EPSILON) &&
           Near(room.scalse.x, 1) && Near(room.scalse.y, 1) && Near(room.scalse.z, 1) && Near(room.pos.y, 0);
}

bool Valid(const ShipData& ship, const game::RoomInfo& room) {
    return room.index >= 0 && room.index < static_cast<int>(ship.rooms.size());
}

// World sides with a doorway.
std::set<int> Openings(const ShipData& ship, const game::RoomInfo& room) {
    // A piece lists its doorways by its own sides, which turn with the room. The room's index must
    // have passed Valid.
    std::set<int> sides;
    const RoomFrame frame(room);
    for (int side : ship.rooms[size_t(room.index)].openings) sides.insert(frame.WorldSide(side));
    return sides;
}

// Two steps of indexing: the station names a room of the level, and that room names the ship's
// piece holding the task position. CheckLayout must have accepted the indices.
glm::vec3 StationAt(const ShipData& ship, const LevelData& level, const StationInfo& s) {
    const game::RoomInfo& room = level.listRoom[size_t(s.room)];
    return RoomFrame(room).ToWorld(ship.rooms[size_t(room.index)].tasks[size_t(s.station)].pos);
}

// Everything the player may need to walk to, with a name for messages.
std::vector<std::pair<std::string, glm::vec3>> Destinations(const ShipData& ship, const LevelData& level) {
    std::vector<std::pair<std::string, glm::vec3>> spots;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const RoomFrame frame(level.listRoom[r]);
        const RoomData& piece = ship.rooms[size_t(level.listRoom[r].index)];
        const char* name = piece.name.c_str();
        for (size_t i = 0; i < piece.tasks.size(); ++i)
            spots.emplace_back(Say("task station %zu of %s", i, name), frame.ToWorld(piece.tasks[i].pos));
        for (size_t i = 0; i < piece.vents.size(); ++i)
            spots.emplace_back(Say("vent %zu of %s", i, name), frame.ToWorld(piece.vents[i].pos));
        for (size_t i = 0; i < piece.keySpawns.size(); ++i)
            spots.emplace_back(Say("key spawn point %zu of %s", i, name), frame.ToWorld(piece.keySpawns[i]));
        for (const LightSwitchData& sw : piece.lightSwitch) {
            // Worked out in the piece's own space and only then taken to the world: a switch at z
            // = 4 with no turn gives a spot at z = 3.2.
            const glm::vec3 inward = engine::Transform::FromEuler({0, sw.rotate, 0}) * glm::vec3(0, 0, -SWITCH_REACH);
            spots.emplace_back(Say("the light switch of %s", name), frame.ToWorld(sw.pos + inward));
        }
    }
    for (size_t c = 0; c < level.crewmates.size(); ++c)
        spots.emplace_back(Say("crewmate %zu's spawn", c), level.crewmates[c].pos);
    for (size_t b = 0; b < level.bodies.size(); ++b) spots.emplace_back(Say("body %zu", b), level.bodies[b].pos);
    return spots;
}

}  // namespace

std::vector<std::string> LevelChecker::CheckLayout(const LevelData& level) const {
    std::vector<std::string> issues;
    const float size = ship.roomSize;
    if (level.listRoom.empty()) issues.push_back("the level has no rooms");

    std::set<int> used;
    // Cleared by an unknown piece or a crooked room. The checks after the loop look up pieces and
    // count on square rooms, so they are skipped then; a piece used twice does not stop them.
    bool placed = true;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const game::RoomInfo& room = level.listRoom[r];
        if (!Valid(ship, room)) {
            issues.push_back(Say("room %zu: index %d is not a room of the ship (0 to %zu)", r, room.index,
                                 ship.rooms.size() - 1));
            placed = false;
            continue;
        }
        // Each piece is one object, so it can stand in one place only.
        if (!used.insert(room.index).second) issues.push_back(Say("room %zu: piece %d is used twice", r, room.index));
        if (!OnGrid(room)) {
            issues.push_back(Say("room %zu: not a quarter turn about y at unit scale on the floor", r));
            placed = false;
        }
    }
    if (!placed) return issues;

    for (size_t a = 0; a < level.listRoom.size(); ++a)
        for (size_t b = a + 1; b < level.listRoom.size(); ++b) {
            // Quarter turns leave a square footprint as it was, so rooms overlap only if their
            // centres are closer than one room on both axes. With size 10, centres 10 apart on x
            // share a wall and pass, whatever z is.
            const glm::vec3 d = glm::abs(level.listRoom[a].pos - level.listRoom[b].pos);
            if (d.x < size - EPSILON && d.z < size - EPSILON) issues.push_back(Say("rooms %zu and %zu overlap", a, b));
        }

    // Every doorway meets a doorway of the room beyond it.
    std::map<size_t, std::set<size_t>> joined;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const game::RoomInfo& room = level.listRoom[r];
        for (int side : Openings(ship, room)) {
            // The neighbour's centre must lie one room size away in the doorway's direction, to
            // within the tolerance. Sides are numbered round the room, so the one facing back is
            // two further on.
            const glm::vec3 beyond = room.pos + RoomFrame::SideDirection(side) * size;
            const auto next = std::find_if(level.listRoom.begin(), level.listRoom.end(), [&](const game::RoomInfo& o) {
                return glm::distance(o.pos, beyond) < EPSILON;
            });
            if (next == level.listRoom.end()) {
                issues.push_back(Say("room %zu: the doorway on side %d leads outside", r, side));
            } else if (!Openings(ship, *next).count((side + 2) % RoomFrame::SIDE_COUNT)) {
                issues.push_back(Say("room %zu: the doorway on side %d meets a wall of room %zu", r, side,
                                     static_cast<size_t>(next - level.listRoom.begin())));
            } else {
                joined[r].insert(static_cast<size_t>(next - level.listRoom.begin()));
            }
        }
    }
    // Spreads out from room 0 through the joined doorways. The queue grows while it is walked, so
    // it is read by index; an iterator could be left dangling by push_back.
    std::set<size_t> reached{0};
    std::vector<size_t> queue{0};
    for (size_t head = 0; head < queue.size(); ++head)
        for (size_t next : joined[queue[head]])
            if (reached.insert(next).second) queue.push_back(next);
    if (reached.size() != level.listRoom.size()) issues.push_back("some rooms cannot be walked to from the first");

    // Tested at the key's place in the world, since the position in the piece shifts and turns
    // with the room.
    for (const game::RoomInfo& room : level.listRoom) {
        const RoomData& piece = ship.rooms[size_t(room.index)];
        for (size_t i = 0; i < piece.keySpawns.size(); ++i)
            if (WithinReachOfStart(RoomFrame(room).ToWorld(piece.keySpawns[i]), level.player.pos))
                issues.push_back(Say("key spawn point %zu of %s lies within the player's reach at the start", i,
                                     piece.name.c_str()));
    }

    int switches = 0;
    // Counts rooms that have a switch, not the switches themselves.
    for (const game::RoomInfo& room : level.listRoom) switches += !ship.rooms[size_t(room.index)].lightSwitch.empty();
    if (switches > 1) issues.push_back(Say("%d light switches; the game drives one", switches));
    if (level.level >= game::Constant::LEVEL_UNLOCK_LIGHT_OFF && level.hasLightOff && switches == 0)
        issues.push_back("the light switch is offered but no room has one");

    if (level.numCrewmate != static_cast<int>(level.crewmates.size()))
        issues.push_back(Say("numCrewmate is %d but %zu crewmates are placed", level.numCrewmate, level.crewmates.size()));
    // Spare colours are allowed, but the loop below holds them to the same rule as those in use.
    if (level.colorCrewmates.size() < level.crewmates.size())
        issues.push_back(Say("%zu colours for %zu crewmates", level.colorCrewmates.size(), level.crewmates.size()));
    for (size_t c = 0; c < level.colorCrewmates.size(); ++c)
        if (CrewFigure::LooksLikePlayer(level.colorCrewmates[c]))
            issues.push_back(Say("crew colour %zu is too close to the player's", c));
    for (size_t b = 0; b < level.bodies.size(); ++b)
        if (CrewFigure::LooksLikePlayer(level.bodies[b].color))
            issues.push_back(Say("body %zu's colour is too close to the player's", b));

    for (size_t s = 0; s < level.stations.size(); ++s) {
        const StationInfo& st = level.stations[s];
        // The order matters: the room index is proven good before it is used to look up the piece
        // whose tasks limit the station index.
        if (st.room < 0 || st.room >= static_cast<int>(level.listRoom.size()) ||
            st.station < 0 || st.station >= static_cast<int>(ship.rooms[size_t(level.listRoom[size_t(st.room)].index)].tasks.size()))
            issues.push_back(Say("station %zu: no task station %d in room %d", s, st.station, st.room));
        // Written as "not greater", so that NaN is reported as well; the share below is tested the
        // same way.
        if (!(st.timeToDone > 0.0f)) issues.push_back(Say("station %zu: timeToDone %.2f", s, st.timeToDone));
        if (!(st.percent > 0.0f && st.percent <= 1.0f)) issues.push_back(Say("station %zu: percent %.4f", s, st.percent));
    }
    std::map<int, size_t> owner;
    for (size_t c = 0; c < level.crewmates.size(); ++c) {
        const CrewmateInfo& crew = level.crewmates[c];
        if (crew.listTask.empty()) issues.push_back(Say("crewmate %zu has no tasks", c));
        if (crew.moveSpeed < 1.0f || crew.moveSpeed > 5.0f) issues.push_back(Say("crewmate %zu walks at %.2f", c, crew.moveSpeed));
        if (crew.stoppingDistance < 0.1f || crew.stoppingDistance > 1.5f)
            issues.push_back(Say("crewmate %zu stops %.2f short", c, crew.stoppingDistance));
        for (int task : crew.listTask) {
            if (task < 0 || task >= static_cast<int>(level.stations.size())) {
                issues.push_back(Say("crewmate %zu: task %d is not a station of the level", c, task));
                continue;
            }
            // Two crewmates at one console would jostle and never both arrive.
            const auto [it, fresh] = owner.emplace(task, c);
            if (!fresh && it->second != c) issues.push_back(Say("station %d is shared by crewmates %zu and %zu", task, it->second, c));
        }
    }
    // The forecast stops a crewmate's list at a bad station, so its sum means something only once
    // all indices are good.
    if (!issues.empty()) return issues;

    // No walk lengths are known yet and none are needed: the shares add up the same whatever the
    // times.
    if (CrewTimeline(level, {}).TotalPercent() < 1.0f) issues.push_back("the crew could never reach 100 %: its shares add up to less");
    return issues;
}

// The soonest a body may be seen without being unfair: the walk from the spawn at the player's
// speed, the sweep itself and two allowances on top. A longer walk moves it later in proportion.
float LevelChecker::EarliestFairSighting(float walk) {
    return walk / FigureParts::PLAYER_WALK_SPEED + SWEEP_TIME + SWEEP_SPARE + CROWD_LEAD;
}

std::vector<std::string> LevelChecker::CheckWalks(const LevelData& level) const {
    // Cleared first, so that an early return does not leave the figures of the level checked
    // before.
    lastTimeToFull.reset();
    lastBodies.clear();
    lastCareless.reset();
    std::vector<std::string> issues;
    engine::World world;
    world.AddSystem<engine::AnimationSystem>();
    engine::NavMesh& nav = world.AddSystem<engine::NavMesh>();
    {
        // The scope covers the building alone and closes before the mesh is first queried.
        engine::World::BuildScope scope;
        for (const game::RoomInfo& room : level.listRoom) {
            engine::Transform* t = RoomBuilder::Build(ship, room.index).root->transform();
            t->SetPosition(room.pos);
            t->SetEulerAngles(room.rotate);
            t->SetLocalScale(room.scalse);
        }
    }
    engine::NavMeshHit start;
    // Every route of the player below is measured from this point on the mesh, so without it
    // nothing else can be tested.
    if (!nav.SamplePosition(level.player.pos, ON_MESH, start)) return {"the player's spawn is off the navigation mesh"};

    // Goes through all the spots before giving up, so one run names each that fails. The path
    // lengths further down count on these spots being reachable.
    for (const auto& [name, spot] : Destinations(ship, level)) {
        engine::NavMeshHit hit;
        // Keys float; what counts is the floor under them.
        if (!nav.SamplePosition({spot.x, 0.0f, spot.z}, ON_MESH, hit))
            issues.push_back(name + " is off the navigation mesh");
        else if (!nav.IsReachable(start.position, hit.position))
            issues.push_back(name + " cannot be reached from the player's spawn");
    }
    if (!issues.empty()) return issues;

    // Both lists follow the crew's order, so a position in them is the crewmate's number in the
    // messages.
    std::vector<std::vector<float>> lengths;
    std::vector<CrewRoute> routes;
    for (const CrewmateInfo& crew : level.crewmates) {
        std::vector<CrewRoute::Polyline> legs;
        glm::vec3 at = crew.pos;
        for (int task : crew.listTask) {
            // Legs run from station to station at full length; the stopping distance is taken off
            // later, in CrewTimeline and CrewRoute.
            const glm::vec3 to = StationAt(ship, level, level.stations[size_t(task)]);
            CrewRoute::Polyline corners;
            nav.CalculatePath(at, to, corners);
            legs.push_back(corners);
            at = to;
        }
        std::vector<float> row;
        for (const auto& leg : legs) row.push_back(CrewRoute::Length(leg));
        lengths.push_back(std::move(row));
        routes.emplace_back(level, crew, legs);
    }
    lastTimeToFull = CrewTimeline(level, lengths).TimeToFull();
    // The missing time is handled first, because the two other branches read the value.
    if (!lastTimeToFull)
        issues.push_back("the crew could never reach 100 %");
    else if (*lastTimeToFull < MIN_FULL_TIME)
        issues.push_back(Say("the crew reaches 100 %% in %.1f s, implausibly fast", *lastTimeToFull));
    else if (*lastTimeToFull > MAX_FULL_TIME)
        issues.push_back(Say("the crew needs %.1f s for 100 %%, no threat at all", *lastTimeToFull));

    for (size_t b = 0; b < level.bodies.size(); ++b) {
        const glm::vec3 at = level.bodies[b].pos;
        CrewRoute::Polyline walk;
        nav.CalculatePath(start.position, at, walk);
        // Starts out as not seen. The fair time uses the path the player would walk, not the
        // straight line.
        BodyTiming timing{EarliestFairSighting(CrewRoute::Length(walk)), std::nullopt};
        size_t seer = 0;
        for (size_t c = 0; c < routes.size(); ++c) {
            const auto seen = routes[c].FirstTimeWithin(at, BODY_SIGHT, MAX_FULL_TIME);
            // Keeps the earliest sighting over the whole crew; on a tie the lower-numbered
            // crewmate is named.
            if (seen && (!timing.seen || *seen < *timing.seen)) {
                timing.seen = seen;
                seer = c;
            }
        }
        // A body nobody comes near by MAX_FULL_TIME has no sighting and raises nothing. The timing
        // is kept below either way.
        if (timing.seen && *timing.seen < timing.fair)
            issues.push_back(Say("body %zu is seen by crewmate %zu after %.1f s, before a person can sweep it (%.1f s)",
                                 b, seer, *timing.seen, timing.fair));
        lastBodies.push_back(timing);
    }

    std::vector<glm::vec3> bodies;
    for (const BodyInfo& body : level.bodies) bodies.push_back(body.pos);
    // The run ends when the crew would fill its progress, as that is the player's deadline. If it
    // never would, the longest allowed time stands in.
    lastCareless = CarelessRun::Play(routes, start.position, bodies, BODY_SIGHT, lastTimeToFull.value_or(MAX_FULL_TIME),
                                     [&nav](const glm::vec3& from, const glm::vec3& to) {
                                         CrewRoute::Polyline corners;
                                         nav.CalculatePath(from, to, corners);
                                         return corners;
                                     });
    // In earlier levels a careless win is allowed, and the outcome is kept all the same.
    if (level.level >= CARELESS_LOSES_FROM && lastCareless->won)
        issues.push_back(Say("a careless player wins: the whole crew is dead after %.1f s and no body was seen",
                             lastCareless->time));
    return issues;
}

bool LevelChecker::WithinReachOfStart(const glm::vec3& spot, const glm::vec3& start) {
    // The key tumbles, so its box may point any way; the distance along the
    // floor needs no heights and errs on the safe side.
    static const float clearance = FigureParts::REACH_RADIUS + glm::length(Loot::KEY_VOLUME) * 0.5f;
    // Half the box's diagonal is the farthest the key can stick out from its centre in any pose. A
    // spot exactly at the clearance counts as out of reach.
    const glm::vec3 d = spot - start;
    return glm::length(glm::vec2(d.x, d.z)) < clearance;
}

// When the layout fails, the kept timings still belong to the last level that got as far as
// CheckWalks, since only that method resets them.
std::vector<std::string> LevelChecker::Check(const LevelData& level) const {
    std::vector<std::string> issues = CheckLayout(level);
    if (!issues.empty()) return issues;
    return CheckWalks(level);
}

}  // namespace content
