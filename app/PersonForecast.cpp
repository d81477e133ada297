#include "app/PersonForecast.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplaySense.h"
#include "engine/core/Transform.h"
#include "game/hunt/TaskObject.h"

namespace app {
namespace {

// Slower than this, it stands.
constexpr float MOVING = 0.3f;
// It may head for a station when its path there starts within this
// angle's cosine of the way it walks.
constexpr float HEADING = 0.8f;
constexpr float SLOWEST_PACE = 1.5f;
constexpr float STOPS_SHORT = 0.5f;
// The HUD's task bar grows in steps of about this many seconds of work.
constexpr float COMPLETION_EVERY = 4.0f;
// Its ways are followed this long ahead, in at most this many branches.
constexpr float TREE_HORIZON = 30.0f;
constexpr size_t MOST_BRANCHES = 80;
constexpr float HORIZON = CrewForecast::STEP * CrewForecast::SAMPLES;

// How far along the line it first comes within `radius` of the point, on
// the floor; NEVER if it does not.
float Reaches(const std::vector<glm::vec3>& line, const glm::vec3& point, float radius) {
    const glm::vec2 c(point.x, point.z);
    if (line.empty()) return CrewForecast::NEVER;
    if (glm::distance(glm::vec2(line[0].x, line[0].z), c) <= radius) return 0.0f;
    float along = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 p(line[i - 1].x, line[i - 1].z);
        const glm::vec2 d = glm::vec2(line[i].x, line[i].z) - p;
        const float length = glm::length(d);
        if (length < 1e-6f) continue;
        // Where the segment crosses the circle: p + s u with |p + s u - c| = radius.
        const glm::vec2 u = d / length;
        const float half = glm::dot(p - c, u);
        const float disc = half * half - (glm::dot(p - c, p - c) - radius * radius);
        if (disc >= 0.0f) {
            const float enters = -half - std::sqrt(disc);
            const float leaves = -half + std::sqrt(disc);
            if (leaves >= 0.0f && enters <= length) return along + std::max(enters, 0.0f);
        }
        along += length;
    }
    return CrewForecast::NEVER;
}

}  // namespace

void PersonForecast::Refresh(const Sighting& seen, const Knowledge& knowing, float riskTaken, engine::NavMesh& nav) {
    Clear(seen.seenAt);
    risk = riskTaken;
    roundsFrom = NEVER;
    tree.clear();
    circuit.clear();
    firstWays = 0;
    pace = std::max(seen.speed, SLOWEST_PACE);
    work = knowing.work;
    for (float t = seen.seenAt + COMPLETION_EVERY; t < seen.seenAt + HORIZON; t += COMPLETION_EVERY)
        completions.push_back({t, knowing.crewRate * COMPLETION_EVERY});
    const std::vector<const game::TaskObject*>& stations = knowing.layout;

    if (stations.size() < 2) {
        // Nowhere else to go.
        Settle(seen.at);
        return;
    }
    if (seen.working) {
        const float free = seen.seenAt + (1.0f - seen.bar) * work;
        Stand(seen.at, free);
        Settle(seen.at);
        Grow(seen.at, seen.station, free, stations, knowing, nav);
        return;
    }
    // Walking, it goes to one of the stations its way starts toward; the
    // samples follow the likeliest.
    std::vector<const game::TaskObject*> ahead;
    std::vector<glm::vec3> likeliest;
    const glm::vec2 v(seen.velocity.x, seen.velocity.z);
    if (glm::length(v) > MOVING) {
        float best = -1.0f;
        for (const game::TaskObject* s : stations) {
            Polyline line = Path(seen.at, s->transform()->Position(), nav);
            const auto next =
                std::find_if(line.begin(), line.end(), [&](const glm::vec3& p) { return Flat(p, seen.at) > 0.3f; });
            if (next == line.end()) continue;
            const float aligned =
                glm::dot(glm::normalize(glm::vec2(next->x - seen.at.x, next->z - seen.at.z)), glm::normalize(v));
            if (aligned < HEADING) continue;
            ahead.push_back(s);
            if (aligned > best) {
                best = aligned;
                likeliest = std::move(line);
            }
        }
    }
    if (!likeliest.empty()) Stand(likeliest.back(), Walk(likeliest, pace, STOPS_SHORT, seen.seenAt) + work);
    Settle(seen.at);
    Grow(seen.at, nullptr, seen.seenAt, ahead.empty() ? stations : ahead, knowing, nav);
}

void PersonForecast::Grow(const glm::vec3& from, const game::TaskObject* at, float leaves,
                          const std::vector<const game::TaskObject*>& first, const Knowledge& knowing,
                          engine::NavMesh& nav) {
    roundsFrom = leaves;
    const std::vector<const game::TaskObject*>& stations = knowing.layout;
    for (const game::TaskObject* a : stations)
        for (const game::TaskObject* b : stations)
            if (a != b) circuit.push_back(Leg(a, b, nav));
    // Having seen it at n stations, a next one it was never seen at has a
    // chance of 1 in n + 1, shared by the other stations of the level.
    const auto isOwn = [&](const game::TaskObject* s) {
        return std::find(knowing.own.begin(), knowing.own.end(), s) != knowing.own.end();
    };
    const auto weight = [&](const game::TaskObject* s, const game::TaskObject* here) {
        size_t own = 0, others = 0;
        for (const game::TaskObject* t : stations)
            if (t != here) ++(isOwn(t) ? own : others);
        const float fresh = own == 0 ? 1.0f : others == 0 ? 0.0f : 1.0f / static_cast<float>(knowing.own.size() + 1);
        return isOwn(s) ? (1.0f - fresh) / static_cast<float>(own) : fresh / static_cast<float>(others);
    };
    // Breadth first, so that each branch's children lie together and the
    // nearest ways are the ones kept.
    struct Open {
        const game::TaskObject* station;
        size_t index;
    };
    std::vector<Open> open;
    const auto branchOut = [&](const std::vector<const game::TaskObject*>& choices, const game::TaskObject* here,
                               const glm::vec3& fromPoint, float when, float chance) {
        float total = 0.0f;
        for (const game::TaskObject* s : choices)
            if (s != here) total += weight(s, here);
        const size_t start = tree.size();
        for (const game::TaskObject* s : choices) {
            if (s == here) continue;
            Polyline line = here ? Leg(here, s, nav) : Path(fromPoint, s->transform()->Position(), nav);
            const float done = when + LEG_OVERHEAD + Length(line) / pace + work;
            tree.push_back({std::move(line), when, done, chance * weight(s, here) / total});
            if (done < leaves + TREE_HORIZON) open.push_back({s, tree.size() - 1});
        }
        return tree.size() - start;
    };
    firstWays = branchOut(first, at, from, leaves, 1.0f);
    for (size_t i = 0; i < open.size() && tree.size() + stations.size() <= MOST_BRANCHES; ++i) {
        const Open o = open[i];
        const size_t start = tree.size();
        const size_t count =
            branchOut(stations, o.station, glm::vec3(0.0f), tree[o.index].done, tree[o.index].chance);
        tree[o.index].firstChild = start;
        tree[o.index].children = count;
    }
}

float PersonForecast::FirstWithin(const glm::vec3& point, float radius, float from, float to) const {
    const float sharp = CrewForecast::FirstWithin(point, radius, from, std::min(to, roundsFrom));
    if (sharp < NEVER || roundsFrom >= NEVER || to < roundsFrom) return sharp;
    // Past the branches it may be on any of its ways.
    const bool onItsWays = std::any_of(circuit.begin(), circuit.end(),
                                       [&](const Polyline& line) { return Reaches(line, point, radius) < NEVER; });
    std::vector<std::pair<float, float>> comes;  // when, with what chance
    std::vector<size_t> stack;
    for (size_t i = 0; i < firstWays; ++i) stack.push_back(i);
    while (!stack.empty()) {
        const Branch& b = tree[stack.back()];
        stack.pop_back();
        if (const float along = Reaches(b.line, point, radius); along < NEVER) {
            comes.push_back({b.leaves + LEG_OVERHEAD * 0.5f + along / pace, b.chance});
            continue;
        }
        for (size_t c = 0; c < b.children; ++c) stack.push_back(b.firstChild + c);
        if (b.children == 0 && onItsWays) comes.push_back({b.done, b.chance});
    }
    std::sort(comes.begin(), comes.end());
    float chance = 0.0f;
    for (const auto& [when, p] : comes) {
        chance += p;
        if (chance >= risk - 1e-4f) return when <= to ? std::max(when, from) : NEVER;
    }
    return NEVER;
}

}  // namespace app
