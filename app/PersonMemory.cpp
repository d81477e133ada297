#include "app/PersonMemory.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplaySense.h"
#include "engine/core/Transform.h"
#include "game/hunt/TaskObject.h"

namespace app {
namespace {

// A station is forgotten this long after it was last seen in use.
constexpr float STATION_MEMORY = 60.0f;
// Looks further apart than this are not one sighting going on.
constexpr float GAP = 0.3f;
// Speeds are read over at least this long.
constexpr float SPAN = 0.15f;
// Taken before any walk is seen; anything faster is a push, not a walk.
constexpr float USUAL_PACE = 2.5f;
constexpr float FASTEST_PACE = 3.5f;
// Taken before any work is timed whole.
constexpr float USUAL_WORK = 4.0f;
// A bar this low has just begun.
constexpr float FRESH_BAR = 0.1f;
// A crewmate works this near its station; a body lies this near where its crewmate stood.
constexpr float NEAR = 1.5f;
// The HUD's bar says nothing of the crew's pace before this long.
constexpr float RATE_AFTER = 5.0f;
constexpr float NEVER_LOOKED = -1e9f;
// A spot this far inside the screen's edge is surely in view.
constexpr float BARE = 0.7f;
// The floor is remembered in cells this wide.
constexpr float CELL = 1.0f;

long long Cell(float x, float z) {
    const auto i = static_cast<long long>(std::floor(x / CELL));
    const auto j = static_cast<long long>(std::floor(z / CELL));
    return i * 1000003LL + j;
}

}  // namespace

std::vector<const game::TaskObject*> PersonMemory::Crewmate::Stations(float now) const {
    std::vector<const game::TaskObject*> out;
    for (const auto& [station, when] : stations)
        if (now - when <= STATION_MEMORY) out.push_back(station);
    return out;
}

void PersonMemory::Begin(const std::vector<glm::vec3>& known) {
    crew.clear();
    anchors.clear();
    bodies.clear();
    for (const glm::vec3& at : known) bodies.push_back({nullptr, at});
    lookedAt.clear();
    works.clear();
    crewLeft = 0;
    firstAt = -1.0f;
}

void PersonMemory::Take(const PersonEyes::View& view, const std::vector<engine::Ref<game::TaskObject>>& layout) {
    const float now = view.time;
    crewLeft = view.crewLeft;
    if (firstAt < 0.0f) {
        firstAt = now;
        firstProgress = view.progress;
    }
    lastAt = now;
    lastProgress = view.progress;
    glm::vec2 lo = view.floor[0], hi = view.floor[0];
    for (const glm::vec2& c : view.floor) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    for (float x = std::floor(lo.x / CELL) * CELL + CELL * 0.5f; x <= hi.x; x += CELL)
        for (float z = std::floor(lo.y / CELL) * CELL + CELL * 0.5f; z <= hi.y; z += CELL)
            if (view.Shows({x, z})) lookedAt[Cell(x, z)] = now;
    for (const PersonEyes::Crewmate& seen : view.crew) TakeCrewmate(seen, now, view.dark, layout);
    TakeBodies(view);
}

void PersonMemory::TakeCrewmate(const PersonEyes::Crewmate& seen, float now, bool dark,
                                const std::vector<engine::Ref<game::TaskObject>>& layout) {
    auto known = std::find_if(crew.begin(), crew.end(), [&](const Crewmate& c) { return c.who == seen.who; });
    if (known == crew.end()) {
        known = crew.emplace(crew.end());
        known->who = seen.who;
        known->last.seenAt = NEVER_LOOKED;
        known->last.speed = USUAL_PACE;
    }
    Crewmate& m = *known;
    PersonForecast::Sighting& s = m.last;
    if (!dark || m.ring == 0.0f) m.ring = seen.ring;
    const bool watched = now - s.seenAt <= GAP;  // seen just before too
    auto anchor = anchors.find(seen.who);
    if (anchor == anchors.end() || !watched) {
        anchors[seen.who] = {now, seen.at};
        s.velocity = glm::vec3(0.0f);
    } else if (const float dt = now - anchor->second.time; dt >= SPAN) {
        s.velocity = (seen.at - anchor->second.at) / dt;
        const float pace = glm::length(glm::vec2(s.velocity.x, s.velocity.z));
        if (pace <= FASTEST_PACE) s.speed = std::max(s.speed, pace);
        anchor->second = {now, seen.at};
    }
    // A work watched from its start to its end tells how long work takes.
    const bool began = seen.working && (!s.working || seen.bar < s.bar);
    if (began) m.workFrom = watched && seen.bar < FRESH_BAR ? now : -1.0f;
    if (!seen.working && s.working && watched && m.workFrom >= 0.0f) works.push_back(now - m.workFrom);
    if (!seen.working) m.workFrom = -1.0f;
    s.seenAt = now;
    s.at = seen.at;
    s.working = seen.working;
    s.bar = seen.bar;
    s.station = nullptr;
    if (!seen.working) return;
    float nearest = NEAR;
    for (const auto& ref : layout)
        if (const float d = ref ? Flat(ref->transform()->Position(), seen.at) : NEAR; d < nearest) {
            nearest = d;
            s.station = ref.Get();
        }
    if (!s.station) return;
    const auto kept = std::find_if(m.stations.begin(), m.stations.end(),
                                   [&](const auto& entry) { return entry.first == s.station; });
    if (kept == m.stations.end())
        m.stations.push_back({s.station, now});
    else
        kept->second = now;
}

void PersonMemory::TakeBodies(const PersonEyes::View& view) {
    // Where a body lay is on the screen, and bare: it was swept away.
    std::erase_if(bodies, [&](const Body& b) {
        const glm::vec2 at(b.at.x, b.at.z);
        const glm::vec2 dx(BARE, 0.0f), dz(0.0f, BARE);
        const bool inView = view.Shows(at + dx) && view.Shows(at - dx) && view.Shows(at + dz) && view.Shows(at - dz);
        return inView && std::none_of(view.bodies.begin(), view.bodies.end(),
                                      [&](const PersonEyes::Body& seen) { return Flat(seen.at, b.at) < NEAR; });
    });
    for (const PersonEyes::Body& seen : view.bodies) {
        auto known = std::find_if(bodies.begin(), bodies.end(), [&](const Body& b) { return b.who == seen.who; });
        if (known == bodies.end())
            known = std::find_if(bodies.begin(), bodies.end(),
                                 [&](const Body& b) { return !b.who && Flat(b.at, seen.at) < NEAR; });
        if (known != bodies.end()) {
            known->who = seen.who;
            known->at = seen.at;
            continue;
        }
        // A body where a crewmate stood a moment ago, and the crewmate gone: that one is dead.
        Crewmate* victim = nullptr;
        float nearest = NEAR;
        for (Crewmate& m : crew)
            if (!m.dead && !view.Find(m.who) && Flat(m.last.at, seen.at) < nearest) {
                nearest = Flat(m.last.at, seen.at);
                victim = &m;
            }
        if (victim) victim->dead = true;
        bodies.push_back({seen.who, seen.at, victim != nullptr});
    }
}

std::vector<PersonMemory::Crewmate*> PersonMemory::Alive() {
    std::vector<Crewmate*> out;
    for (Crewmate& m : crew)
        if (!m.dead) out.push_back(&m);
    return out;
}

bool PersonMemory::Knows(const game::Crewmate* who) const {
    return std::any_of(crew.begin(), crew.end(), [&](const Crewmate& c) { return c.who == who; });
}

int PersonMemory::Unseen() const {
    const auto alive = std::count_if(crew.begin(), crew.end(), [](const Crewmate& c) { return !c.dead; });
    const int known = static_cast<int>(alive);
    return std::max(crewLeft - known, 0);
}

float PersonMemory::UsualWork() const {
    if (works.empty()) return USUAL_WORK;
    std::vector<float> sorted = works;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

float PersonMemory::CrewRate() const {
    if (firstAt < 0.0f || lastAt - firstAt < RATE_AFTER || crewLeft <= 0) return 0.0f;
    return (lastProgress - firstProgress) / (lastAt - firstAt) / static_cast<float>(crewLeft);
}

float PersonMemory::LookedAt(const glm::vec3& spot) const {
    const auto it = lookedAt.find(Cell(spot.x, spot.z));
    return it == lookedAt.end() ? NEVER_LOOKED : it->second;
}

}  // namespace app
