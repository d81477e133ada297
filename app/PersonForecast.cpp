#include "app/PersonForecast.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplaySense.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/hunt/TaskObject.h"

namespace app {
namespace {

// Slower than this, it stands.
constexpr float MOVING = 0.3f;
// It heads for a station when its path there starts within this angle's
// cosine of the way it walks.
constexpr float HEADING = 0.9f;
constexpr float SLOWEST_PACE = 1.5f;
constexpr float STOPS_SHORT = 0.5f;
// The HUD's task bar grows in steps of about this many seconds of work.
constexpr float COMPLETION_EVERY = 4.0f;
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

float Length(const std::vector<glm::vec3>& line) {
    float length = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

std::vector<glm::vec3> Path(const glm::vec3& from, const glm::vec3& to, engine::NavMesh& nav) {
    std::vector<glm::vec3> line;
    if (!nav.CalculatePath(from, to, line) || line.empty()) line = {from, to};
    return line;
}

}  // namespace

void PersonForecast::Refresh(const Sighting& seen, const std::vector<const game::TaskObject*>& stations,
                             float shortestWork, float crewRate, engine::NavMesh& nav) {
    Clear(seen.seenAt);
    roundsFrom = NEVER;
    visits.clear();
    ways.clear();
    pace = std::max(seen.speed, SLOWEST_PACE);
    work = shortestWork;
    for (float t = seen.seenAt + COMPLETION_EVERY; t < seen.seenAt + HORIZON; t += COMPLETION_EVERY)
        completions.push_back({t, crewRate * COMPLETION_EVERY});

    glm::vec3 at = seen.at;
    const game::TaskObject* station = nullptr;
    float free = seen.seenAt;  // from when it goes its own way
    if (seen.working) {
        free += (1.0f - seen.bar) * shortestWork;
        station = seen.station;
        Stand(at, free);
    } else if (glm::length(glm::vec2(seen.velocity.x, seen.velocity.z)) > MOVING) {
        const glm::vec2 heading = glm::normalize(glm::vec2(seen.velocity.x, seen.velocity.z));
        float best = HEADING;
        std::vector<glm::vec3> way;
        for (const game::TaskObject* s : stations) {
            std::vector<glm::vec3> line = Path(at, s->transform()->Position(), nav);
            const auto next = std::find_if(line.begin(), line.end(), [&](const glm::vec3& p) { return Flat(p, at) > 0.3f; });
            if (next == line.end()) continue;
            const float aligned = glm::dot(glm::normalize(glm::vec2(next->x - at.x, next->z - at.z)), heading);
            if (aligned > best) {
                best = aligned;
                station = s;
                way = std::move(line);
            }
        }
        if (station) {
            free = Walk(way, pace, STOPS_SHORT, free) + shortestWork;
            at = way.back();
            Stand(at, free);
        }
    }
    if (stations.size() >= 2)
        Rounds(at, station, free, stations, nav);
    else
        Fade(free, pace);
    Settle(at);
}

void PersonForecast::Rounds(const glm::vec3& from, const game::TaskObject* fromStation, float leaves,
                            const std::vector<const game::TaskObject*>& stations, engine::NavMesh& nav) {
    roundsFrom = leaves;
    const size_t n = stations.size();
    std::vector<float> arrival(n, NEVER);
    for (size_t i = 0; i < n; ++i) {
        Polyline line = fromStation ? Leg(fromStation, stations[i], nav)
                                    : Path(from, stations[i]->transform()->Position(), nav);
        arrival[i] = leaves + LEG_OVERHEAD + Length(line) / pace;
        ways.push_back({std::move(line), leaves});
    }
    // Soonest visits, nearest first.
    std::vector<bool> done(n, false);
    for (size_t round = 0; round < n; ++round) {
        size_t next = n;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && (next == n || arrival[i] < arrival[next])) next = i;
        done[next] = true;
        const float off = arrival[next] + work;
        for (size_t i = 0; i < n; ++i) {
            if (i == next) continue;
            const Polyline& line = Leg(stations[next], stations[i], nav);
            arrival[i] = std::min(arrival[i], off + LEG_OVERHEAD + Length(line) / pace);
        }
    }
    for (size_t i = 0; i < n; ++i) visits.push_back({stations[i]->transform()->Position(), arrival[i]});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j) ways.push_back({Leg(stations[i], stations[j], nav), arrival[i] + work});
}

float PersonForecast::FirstWithin(const glm::vec3& point, float radius, float from, float to) const {
    const float sharp = CrewForecast::FirstWithin(point, radius, from, std::min(to, roundsFrom));
    if (sharp < NEVER || roundsFrom >= NEVER || to < roundsFrom) return sharp;
    float soonest = NEVER;
    for (const Visit& v : visits)
        if (Flat(v.at, point) <= radius) soonest = std::min(soonest, v.arrival);
    for (const Way& w : ways) {
        const float along = Reaches(w.line, point, radius);
        if (along < NEVER) soonest = std::min(soonest, w.leaves + LEG_OVERHEAD * 0.5f + along / pace);
    }
    return soonest <= to ? std::max(soonest, from) : NEVER;
}

}  // namespace app
