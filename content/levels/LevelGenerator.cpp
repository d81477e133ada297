/*
 * Makes a hunt level from a number and a seed: LevelCurve sets the difficulty, a tree of rooms
 * grows on a grid, ship pieces are fitted to its doorways, then people, stations, task lists,
 * shares and perhaps a body are laid in. Later steps read what earlier ones wrote into the same
 * LevelData, so their order is fixed. One Rng is handed through by reference, so one draw more or
 * less changes what is drawn after it. Steps that can fail are tried again with fresh draws, up to
 * a limit. Walks are estimated as straight lines between doorways, without a navigation mesh.
 */
#include "content/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "content/levels/CrewRoute.h"
#include "content/levels/CrewTimeline.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelCurve.h"
#include "content/ship/RoomFrame.h"
#include "game/core/Constant.h"

namespace content {

namespace {

constexpr int MAX_TREE_TRIES = 400;
constexpr int MAX_SPAWN_TRIES = 50;
// Also bounds the retries of a level without a body, since Generate runs Populate in the same
// loop.
constexpr int MAX_BODY_TRIES = 30;
constexpr float SPAWN_GRID = 1.2f;
constexpr int SPAWN_STEPS = 2;  // the grid runs -2..2 steps from the centre
constexpr float CREW_SPACING = 1.5f;
constexpr float CREW_FROM_PLAYER = 3.0f;
constexpr float STOPPING_DISTANCE = 0.5f;
constexpr float LIST_LENGTH_FACTOR = 2.2f;  // task lists outlast 100 % by this much
constexpr int MIN_TASKS = 3;
constexpr int MAX_OWN_STATIONS = 3;
constexpr int MIN_OWN_APART = 2;  // so a crewmate who parts ways still walks
constexpr float BODY_FROM_CREW = 5.0f;
constexpr float BODY_FROM_PLAYER = 20.0f;
// The estimated paths run a little off the mesh's; the check measures those.
constexpr float BODY_ESTIMATE_SLACK = 1.0f;
constexpr float BODY_SEEN_LATEST = 60.0f;
// Crewmates who part ways keep every station this far from the other's,
// beyond each other's sight.
constexpr float PART_WAYS = LevelChecker::BODY_SIGHT + 0.5f;

// Draws by hand from mt19937, whose sequence the C++ standard fixes; std::shuffle and the std
// distributions may differ between libraries, and a seed would then give other draws.
class Rng {
public:
    explicit Rng(uint32_t seed) : engine(seed) {}
    // Scales a 32-bit draw down to 0..n-1 by multiply and shift: for n = 8 a draw of 0x80000000
    // gives 4. The product needs 64 bits. For n of 1 or less it returns 0 without drawing, so the
    // sequence does not move on.
    int Int(int n) { return n <= 1 ? 0 : static_cast<int>((uint64_t(engine()) * uint64_t(n)) >> 32); }
    float Float(float a, float b) { return a + (b - a) * float(engine() >> 8) / float(1u << 24); }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[size_t(Int(int(i)))]);
    }

private:
    std::mt19937 engine;
};

float Round(float value, float step) { return std::round(value / step) * step; }
glm::vec3 Round(const glm::vec3& v, float step) { return {Round(v.x, step), Round(v.y, step), Round(v.z, step)}; }

glm::ivec2 StepOf(int side) {
    const glm::vec3 d = RoomFrame::SideDirection(side);
    return {static_cast<int>(d.x), static_cast<int>(d.z)};
}

struct Cell {
    glm::ivec2 grid{0};
    int mask = 0;  // world sides with a doorway
    int piece = -1;
    int turns = 0;
};

// Rooms grown one at a time next to a random earlier room: a tree on the grid.
std::vector<Cell> GrowTree(int count, Rng& rng) {
    // The first room sits at the origin with an empty mask. A level of one room keeps it so, and
    // then only a piece without openings fits.
    std::vector<Cell> cells(1);
    while (static_cast<int>(cells.size()) < count) {
        // Some cell on the rim always has a free neighbour, so this list is never empty. A free
        // cell that borders two rooms is listed twice, which makes it likelier to be picked.
        std::vector<std::pair<int, int>> options;  // cell, side
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            for (int side = 0; side < RoomFrame::SIDE_COUNT; ++side) {
                const glm::ivec2 next = cells[size_t(i)].grid + StepOf(side);
                if (std::none_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.grid == next; }))
                    options.emplace_back(i, side);
            }
        const auto [from, side] = options[size_t(rng.Int(int(options.size())))];
        Cell cell;
        cell.grid = cells[size_t(from)].grid + StepOf(side);
        // The doorway is marked on both rooms, here facing back and below on the earlier room.
        // Cells that merely end up side by side get no bit and so no doorway between them.
        cell.mask = 1 << ((side + 2) % RoomFrame::SIDE_COUNT);
        cells[size_t(from)].mask |= 1 << side;
        cells.push_back(cell);
    }
    return cells;
}

game::RoomInfo Placement(const ShipData& ship, int piece, const glm::ivec2& grid, int turns) {
    game::RoomInfo info;
    info.index = piece;
    info.pos = glm::vec3(grid.x * ship.roomSize, 0.0f, grid.y * ship.roomSize);
    info.rotate = glm::vec3(0.0f, 90.0f * turns, 0.0f);
    return info;
}

int WorldMask(const ShipData& ship, int piece, int turns) {
    const RoomFrame frame(Placement(ship, piece, {0, 0}, turns));
    int mask = 0;
    for (int side : ship.rooms[size_t(piece)].openings) mask |= 1 << frame.WorldSide(side);
    return mask;
}

// Chooses a piece and a turn for every cell by backtracking, each piece at most once. Generate
// initialises it by position, so the order of the fields matters.
struct Assigner {
    const ShipData& ship;
    std::vector<Cell>& cells;
    const LevelCurve& curve;
    Rng& rng;
    std::vector<bool> used;
    int switches = 0;

    bool HasSwitch(int piece) const { return !ship.rooms[size_t(piece)].lightSwitch.empty(); }

    bool Fill(size_t at) {
        // All cells are filled, but a level that offers the switch turns down a layout without
        // one, which sends the search back to try other pieces.
        if (at == cells.size()) return !curve.offersLightSwitch || switches == 1;
        std::vector<std::pair<int, int>> options;
        for (int piece = 0; piece < static_cast<int>(ship.rooms.size()); ++piece) {
            if (used[size_t(piece)]) continue;
            // The switch stands only in levels that offer it, and once.
            if (HasSwitch(piece) && (!curve.offersLightSwitch || switches > 0)) continue;
            // The masks must match exactly: a missing opening would cut the link to a neighbour,
            // and a spare one would lead nowhere. A piece that fits in several turns is listed
            // once for each.
            for (int turns = 0; turns < RoomFrame::SIDE_COUNT; ++turns)
                if (WorldMask(ship, piece, turns) == cells[at].mask) options.emplace_back(piece, turns);
        }
        rng.Shuffle(options);
        for (const auto& [piece, turns] : options) {
            used[size_t(piece)] = true;
            switches += HasSwitch(piece);
            cells[at].piece = piece;
            cells[at].turns = turns;
            if (Fill(at + 1)) return true;
            // Undo the choice before the next one. The cell's piece and turns may stay, as they
            // are overwritten or Generate throws the cells away.
            used[size_t(piece)] = false;
            switches -= HasSwitch(piece);
        }
        return false;
    }
};

// Index of the first room whose square holds the point, height ignored, or -1. A point on the edge
// two rooms share counts to the one earlier in listRoom.
int RoomContaining(const ShipData& ship, const LevelData& level, const glm::vec3& point) {
    const float half = ship.roomSize * 0.5f;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const glm::vec3 local = RoomFrame(level.listRoom[r]).ToLocal(point);
        if (std::abs(local.x) <= half && std::abs(local.z) <= half) return static_cast<int>(r);
    }
    return -1;
}

// Two rooms are joined when they are grid neighbours with doorways facing.
bool Joined(const ShipData& ship, const game::RoomInfo& a, const game::RoomInfo& b) {
    const glm::vec3 delta = b.pos - a.pos;
    // Diagonal neighbours are about 1.41 roomSize apart and drop out here, as does a room compared
    // with itself.
    if (std::abs(glm::length(delta) - ship.roomSize) > 0.01f) return false;
    const int side = RoomFrame::NearestSide(delta);
    auto opens = [&](const game::RoomInfo& room, int worldSide) {
        const RoomFrame frame(room);
        for (int s : ship.rooms[size_t(room.index)].openings)
            if (frame.WorldSide(s) == worldSide) return true;
        return false;
    };
    return opens(a, side) && opens(b, (side + 2) % RoomFrame::SIDE_COUNT);
}

struct Spot {
    glm::vec3 pos;
    int room;
};

// Free floor spots of each placed room: away from furniture, consoles,
// vents and the switch.
std::vector<Spot> FreeSpots(const ShipData& ship, const LevelData& level) {
    std::vector<Spot> spots;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const RoomData& piece = ship.rooms[size_t(level.listRoom[r].index)];
        const RoomFrame frame(level.listRoom[r]);
        for (int ix = -SPAWN_STEPS; ix <= SPAWN_STEPS; ++ix)
            for (int iz = -SPAWN_STEPS; iz <= SPAWN_STEPS; ++iz) {
                const glm::vec2 p(ix * SPAWN_GRID, iz * SPAWN_GRID);
                bool free = true;
                // A prop blocks a spot only when it is close on both axes. A prop 2 by 2 at the
                // centre reaches 1.0 + 0.7 = 1.7, so a spot at (1.2, 1.2) is lost and one at (2.4,
                // 1.2) is kept.
                for (const PropData& prop : piece.props)
                    free &= std::abs(p.x - prop.pos.x) > prop.size.x * 0.5f + 0.7f ||
                            std::abs(p.y - prop.pos.z) > prop.size.z * 0.5f + 0.7f;
                for (const TaskStationData& task : piece.tasks)
                    free &= glm::distance(p, glm::vec2(task.pos.x, task.pos.z)) > 1.0f;
                for (const VentData& vent : piece.vents)
                    free &= glm::distance(p, glm::vec2(vent.pos.x, vent.pos.z)) > 0.9f;
                for (const LightSwitchData& sw : piece.lightSwitch)
                    free &= glm::distance(p, glm::vec2(sw.pos.x, sw.pos.z)) > 1.2f;
                if (free) spots.push_back({Round(frame.ToWorld(glm::vec3(p.x, 0.0f, p.y)), 0.01f), static_cast<int>(r)});
            }
    }
    return spots;
}

glm::vec3 StationPosition(const ShipData& ship, const LevelData& level, const StationInfo& station) {
    const game::RoomInfo& room = level.listRoom[size_t(station.room)];
    return RoomFrame(room).ToWorld(ship.rooms[size_t(room.index)].tasks[size_t(station.station)].pos);
}

std::vector<std::vector<glm::vec3>> EstimatedLegs(const ShipData& ship, const LevelData& level,
                                                  const CrewmateInfo& crewmate) {
    std::vector<std::vector<glm::vec3>> legs;
    glm::vec3 at = crewmate.pos;
    for (int task : crewmate.listTask) {
        const glm::vec3 to = StationPosition(ship, level, level.stations[size_t(task)]);
        legs.push_back(LevelGenerator::EstimatePath(ship, level, at, to));
        at = to;
    }
    return legs;
}

// Deals `own` stations of `pool` to each of `crew` crewmates so that no
// station of one lies within PART_WAYS of another's, and orders the pool so
// crewmate c's come at c, c + crew, ...; false when no such deal exists.
bool DealApart(const ShipData& ship, const LevelData& level, std::vector<StationInfo>& pool, int crew, int own) {
    std::vector<glm::vec3> at;
    for (const StationInfo& station : pool) at.push_back(StationPosition(ship, level, station));
    std::vector<int> owner(pool.size(), -1);
    std::vector<std::vector<size_t>> dealt(static_cast<size_t>(crew));
    // Looks only at stations already dealt to someone else; a crewmate's own may lie close
    // together.
    auto fits = [&](size_t station, int c) {
        for (size_t other = 0; other < pool.size(); ++other)
            if (owner[other] >= 0 && owner[other] != c && glm::distance(at[station], at[other]) < PART_WAYS)
                return false;
        return true;
    };
    // Depth first, crewmate by crewmate, each one's stations in pool order.
    auto deal = [&](auto& self, int c) -> bool {
        if (c == crew) return true;
        std::vector<size_t>& mine = dealt[size_t(c)];
        if (static_cast<int>(mine.size()) == own) return self(self, c + 1);
        // Starting after the crewmate's last station tries each set once: 1 with 4, but not also 4
        // with 1.
        for (size_t station = mine.empty() ? 0 : mine.back() + 1; station < pool.size(); ++station) {
            if (owner[station] >= 0 || !fits(station, c)) continue;
            owner[station] = c;
            mine.push_back(station);
            if (self(self, c)) return true;
            mine.pop_back();
            owner[station] = -1;
        }
        return false;
    };
    // The pool is untouched on failure, so Populate can ask again with a smaller `own`.
    if (!deal(deal, 0)) return false;
    std::vector<StationInfo> ordered;
    // Crewmate 0 with stations 0 and 3 and crewmate 1 with 1 and 4 give the order 0, 1, 3, 4, so
    // each finds its own two places apart. Stations dealt to nobody drop out of the pool.
    for (int k = 0; k < own; ++k)
        for (int c = 0; c < crew; ++c) ordered.push_back(pool[dealt[size_t(c)][size_t(k)]]);
    pool = std::move(ordered);
    return true;
}

// Gives every used station a share proportional to its working time, scaled
// so the summed shares cross 1.0 at the completion nearest after `target`.
void TunePercents(const ShipData& ship, LevelData& level, float target) {
    // The working times serve as provisional shares, so the timeline's completions add up raw
    // weights until the scale is known.
    for (StationInfo& station : level.stations) station.percent = station.timeToDone;
    const CrewTimeline weights(level, LevelGenerator::EstimateLegLengths(ship, level));
    const auto& done = weights.Completions();
    double before = 0.0, through = 0.0;
    // Ends with the sums just before and just after the first completion at or past target. Sums
    // of 20 and 24 give a scale of 2 / 44, so the bar stands at 0.91 before it and 1.09 after. If
    // the very first completion is already there, before is 0 and that one alone is scaled to
    // 1.01.
    for (const auto& completion : done) {
        before = through;
        through += completion.percent;
        if (completion.time >= target) break;
    }
    // Halfway between the last two sums, so rounding cannot move the crossing.
    const double scale = before > 0.0 ? 2.0 / (before + through) : 1.01 / through;
    for (StationInfo& station : level.stations)
        station.percent = Round(static_cast<float>(station.timeToDone * scale), 1e-4f);
}

// The player in the first room out of reach of every key spawn, the crew
// spread out and not on top of it; taken spots leave `spots`.
void PlacePeople(const ShipData& ship, LevelData& level, std::vector<Spot>& spots, const LevelCurve& curve,
                 Rng& rng) {
    std::vector<glm::vec3> keys;
    for (const game::RoomInfo& room : level.listRoom)
        for (const glm::vec3& key : ship.rooms[size_t(room.index)].keySpawns)
            keys.push_back(RoomFrame(room).ToWorld(key));
    const auto first = std::find_if(spots.begin(), spots.end(), [&](const Spot& s) {
        return s.room == 0 && std::none_of(keys.begin(), keys.end(), [&](const glm::vec3& key) {
                   return LevelChecker::WithinReachOfStart(key, s.pos);
               });
    });
    // The crew is still empty here, so Populate sees too few crewmates and tries another shuffle.
    if (first == spots.end()) return;
    level.player.pos = first->pos;
    spots.erase(first);
    for (auto it = spots.begin(); it != spots.end() && static_cast<int>(level.crewmates.size()) < curve.crewmates;) {
        const bool apart = glm::distance(it->pos, level.player.pos) >= CREW_FROM_PLAYER &&
                           std::all_of(level.crewmates.begin(), level.crewmates.end(), [&](const CrewmateInfo& c) {
                               return glm::distance(it->pos, c.pos) >= CREW_SPACING;
                           });
        if (!apart) {
            ++it;
            continue;
        }
        CrewmateInfo crewmate;
        crewmate.pos = it->pos;
        crewmate.rotate = glm::vec3(0.0f, 45.0f * rng.Int(8), 0.0f);
        crewmate.moveSpeed = Round(rng.Float(curve.speedMin, curve.speedMax), 0.05f);
        crewmate.stoppingDistance = STOPPING_DISTANCE;
        level.crewmates.push_back(crewmate);
        it = spots.erase(it);
    }
}

void PlaceBody(const ShipData& ship, LevelData& level, const std::vector<Spot>& spots,
               const glm::vec4& color, Rng& rng) {
    // Needs the finished task lists, as the routes follow them; Populate therefore calls this
    // last.
    std::vector<CrewRoute> routes;
    for (const CrewmateInfo& crewmate : level.crewmates)
        routes.emplace_back(level, crewmate, EstimatedLegs(ship, level, crewmate));
    std::vector<glm::vec3> choices;
    for (const Spot& spot : spots) {
        if (glm::distance(spot.pos, level.player.pos) > BODY_FROM_PLAYER) continue;
        const float walk = CrewRoute::Length(LevelGenerator::EstimatePath(ship, level, level.player.pos, spot.pos));
        const float fair = LevelChecker::EarliestFairSighting(walk) + BODY_ESTIMATE_SLACK;
        bool ok = true;
        std::optional<float> seen;
        // Stops at the first crewmate who starts too near. Otherwise `seen` ends as the earliest
        // sighting by any of them, or stays empty when nobody comes near before BODY_SEEN_LATEST.
        for (size_t c = 0; c < routes.size() && ok; ++c) {
            ok = glm::distance(spot.pos, level.crewmates[c].pos) >= BODY_FROM_CREW;
            if (const auto t = routes[c].FirstTimeWithin(spot.pos, LevelChecker::BODY_SIGHT, BODY_SEEN_LATEST))
                seen = seen ? std::min(*seen, *t) : *t;
        }
        // One the crew will find unless the player sweeps it first, with
        // time for a person to do that.
        if (ok && seen && *seen >= fair) choices.push_back(spot.pos);
    }
    // No body is not an error here: Generate sees the empty list and tries another crew.
    if (choices.empty()) return;
    BodyInfo body;
    body.pos = choices[size_t(rng.Int(int(choices.size())))];
    body.rotate = glm::vec3(0.0f, 45.0f * rng.Int(8), 0.0f);
    body.color = color;
    level.bodies.push_back(body);
}

// Places the player and the crew, deals out stations and task lists, tunes
// the shares and lays out the body; false when the room lacks space.
bool Populate(const ShipData& ship, LevelData& level, const LevelCurve& curve, Rng& rng) {
    // Who stands where.
    std::vector<Spot> spots;
    for (int attempt = 0; attempt < MAX_SPAWN_TRIES && static_cast<int>(level.crewmates.size()) < curve.crewmates;
         ++attempt) {
        // Taken afresh for each attempt, because PlacePeople removes the spots it uses. What is
        // left after the successful one is where a body may lie.
        spots = FreeSpots(ship, level);
        rng.Shuffle(spots);
        level.crewmates.clear();
        PlacePeople(ship, level, spots, curve, rng);
    }
    if (static_cast<int>(level.crewmates.size()) < curve.crewmates) return false;
    level.numCrewmate = static_cast<int>(level.crewmates.size());

    std::vector<glm::vec4> colours(LevelGenerator::CREW_COLOURS.begin(), LevelGenerator::CREW_COLOURS.end());
    rng.Shuffle(colours);
    // The crew takes the first colours of the shuffle and the body the next one, so the body gets
    // an entry no crewmate has while there are more colours than crew. The crew must not outnumber
    // the colours.
    level.colorCrewmates.assign(colours.begin(), colours.begin() + level.numCrewmate);

    // Stations: each crewmate has its own, so no two crowd one console.
    std::vector<StationInfo> pool;
    for (size_t r = 0; r < level.listRoom.size(); ++r) {
        const RoomData& piece = ship.rooms[size_t(level.listRoom[r].index)];
        for (size_t s = 0; s < piece.tasks.size(); ++s)
            pool.push_back({static_cast<int>(r), static_cast<int>(s),
                            Round(piece.tasks[s].timeToDone * curve.taskTimeScale, 0.1f), 0.0f});
    }
    rng.Shuffle(pool);
    // Ten stations among four crewmates make 2 each. With fewer stations than crew it is 0, and
    // the check below gives up.
    int own = std::min(MAX_OWN_STATIONS, static_cast<int>(pool.size()) / level.numCrewmate);
    if (curve.partWays)
        while (own >= MIN_OWN_APART && !DealApart(ship, level, pool, level.numCrewmate, own)) --own;
    if (own < (curve.partWays ? MIN_OWN_APART : 1)) return false;
    level.stations.assign(pool.begin(), pool.begin() + own * level.numCrewmate);

    const float fullTime = Round(curve.fullTime + rng.Float(-4.0f, 4.0f), 0.1f);
    for (size_t c = 0; c < level.crewmates.size(); ++c) {
        CrewmateInfo& crewmate = level.crewmates[c];
        std::vector<int> mine;
        for (int k = 0; k < own; ++k) mine.push_back(static_cast<int>(c) + k * level.numCrewmate);
        float clock = 0.0f;
        glm::vec3 at = crewmate.pos;
        // The list grows by whole rounds of the crewmate's stations until it covers 2.2 times the
        // target: 176 s for a target of 80 s. TunePercents looks for a completion at or past the
        // target, which this length provides.
        while (clock < LIST_LENGTH_FACTOR * fullTime || static_cast<int>(crewmate.listTask.size()) < MIN_TASKS) {
            rng.Shuffle(mine);
            // A new round must not begin with the station the last one ended on. The stations are
            // distinct, so swapping the front with the back is enough.
            if (!crewmate.listTask.empty() && mine.size() > 1 && mine.front() == crewmate.listTask.back())
                std::swap(mine.front(), mine.back());
            for (int task : mine) {
                const glm::vec3 to = StationPosition(ship, level, level.stations[size_t(task)]);
                clock += CrewTimeline::WalkTime(CrewRoute::Length(LevelGenerator::EstimatePath(ship, level, at, to)), crewmate) +
                         level.stations[size_t(task)].timeToDone;
                crewmate.listTask.push_back(task);
                at = to;
            }
        }
    }
    TunePercents(ship, level, fullTime);

    if (curve.body) PlaceBody(ship, level, spots, colours[size_t(level.numCrewmate) % colours.size()], rng);
    return true;
}

}  // namespace

uint32_t LevelGenerator::LevelSeed(uint32_t baseSeed, int level) {
    // splitmix32-style mixing: neighbouring levels get unrelated seeds.
    uint32_t x = baseSeed + 0x9E3779B9u * static_cast<uint32_t>(level);
    // Unsigned arithmetic wraps, and both the odd multipliers and the shifted xors can be undone,
    // so under one base seed two different levels never share a seed.
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    return x ^ (x >> 16);
}

std::vector<glm::vec3> LevelGenerator::EstimatePath(const ShipData& ship, const LevelData& level,
                                                    const glm::vec3& from, const glm::vec3& to) {
    const int a = RoomContaining(ship, level, from);
    const int b = RoomContaining(ship, level, to);
    // If an end lies outside the rooms, or no doorways join the two, the path stays a straight
    // line.
    std::vector<glm::vec3> path{from};
    if (a >= 0 && b >= 0 && a != b) {
        // Breadth-first over joined rooms; the doorways lie halfway between centres.
        const size_t n = level.listRoom.size();
        std::vector<int> previous(n, -1);
        std::vector<int> queue{a};
        previous[size_t(a)] = a;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int r = queue[head];
            for (size_t s = 0; s < n; ++s)
                if (previous[s] < 0 && Joined(ship, level.listRoom[size_t(r)], level.listRoom[s])) {
                    previous[s] = r;
                    queue.push_back(static_cast<int>(s));
                }
        }
        std::vector<glm::vec3> doors;
        // Walks back from the goal, so the doors come out last first and are inserted in reverse.
        // If the goal was never reached, its -1 ends the loop at once.
        for (int r = b; previous[size_t(r)] >= 0 && r != a; r = previous[size_t(r)])
            doors.push_back((level.listRoom[size_t(r)].pos + level.listRoom[size_t(previous[size_t(r)])].pos) * 0.5f);
        path.insert(path.end(), doors.rbegin(), doors.rend());
    }
    path.push_back(to);
    return path;
}

std::vector<std::vector<float>> LevelGenerator::EstimateLegLengths(const ShipData& ship,
                                                                  const LevelData& level) {
    std::vector<std::vector<float>> lengths;
    for (const CrewmateInfo& crewmate : level.crewmates) {
        std::vector<float> row;
        for (const auto& leg : EstimatedLegs(ship, level, crewmate)) row.push_back(CrewRoute::Length(leg));
        lengths.push_back(std::move(row));
    }
    return lengths;
}

std::optional<LevelData> LevelGenerator::Generate(int levelNumber, uint32_t seed) const {
    Rng rng(seed);
    const LevelCurve curve = LevelCurve::For(levelNumber);
    LevelData level;
    level.level = levelNumber;
    level.seed = seed;
    level.bonusMoney = curve.bonusMoney;
    level.hasLightOff = curve.hasLightOff;

    // Rooms.
    std::vector<Cell> cells;
    for (int attempt = 0; attempt < MAX_TREE_TRIES && cells.empty(); ++attempt) {
        cells = GrowTree(curve.rooms, rng);
        Assigner assigner{ship, cells, curve, rng, std::vector<bool>(ship.rooms.size()), 0};
        // Cleared cells keep the loop going with a new tree; after the last try they mean that no
        // layout was found.
        if (!assigner.Fill(0)) cells.clear();
    }
    if (cells.empty()) return std::nullopt;
    for (const Cell& cell : cells) level.listRoom.push_back(Placement(ship, cell.piece, cell.grid, cell.turns));

    // A level that wants a body tries a few crews until one leaves room for it.
    std::optional<LevelData> withoutBody;
    for (int attempt = 0; attempt < MAX_BODY_TRIES; ++attempt) {
        LevelData populated = level;
        if (!Populate(ship, populated, curve, rng)) continue;
        if (!curve.body || !populated.bodies.empty()) return populated;
        // The first good crew without a body is kept as a fallback, so a level that wants a body
        // can come out without one. The result is empty only if no try could be populated.
        if (!withoutBody) withoutBody = populated;
    }
    return withoutBody;
}

}  // namespace content
