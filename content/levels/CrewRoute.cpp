/*
 * Turns a crewmate's task list into timed walks and tells from them where it stands at a given
 * moment. The constructor runs a clock over walking and working, PositionAt looks up the walk
 * under way, and FirstTimeWithin samples that. The clock must advance as CrewTimeline's does, or
 * sightings and task progress would drift apart.
 */
#include "content/levels/CrewRoute.h"

#include <algorithm>

#include "content/levels/CrewTimeline.h"

namespace content {

CrewRoute::CrewRoute(const LevelData& level, const CrewmateInfo& crewmate,
                     const std::vector<Polyline>& legs)
    : origin(crewmate.pos) {
    float clock = 0.0f;
    // Ends at the first task without a leg or with an unknown station; the crewmate then stays
    // where its last walk ended.
    for (size_t i = 0; i < crewmate.listTask.size() && i < legs.size(); ++i) {
        const int station = crewmate.listTask[i];
        if (station < 0 || station >= static_cast<int>(level.stations.size())) break;
        const float length = Length(legs[i]);
        const float walkTime = CrewTimeline::WalkTime(length, crewmate);
        if (walkTime > 0.0f) {
            const float walked = std::max(0.0f, length - crewmate.stoppingDistance);
            const float moving = walkTime - CrewTimeline::LEG_OVERHEAD;
            // The overhead is spent standing, before the walk. A 5 long leg with stopping distance
            // 1 at speed 2 takes 2.4 s: 0.4 s of waiting, then 4 units in 2 s.
            walks.push_back({clock + CrewTimeline::LEG_OVERHEAD, moving, walked, legs[i]});
        }
        clock += walkTime + level.stations[station].timeToDone;
    }
}

glm::vec3 CrewRoute::PositionAt(float time) const {
    glm::vec3 at = origin;
    for (const Walk& walk : walks) {
        // Walks are in time order, so until the next one starts the end of the previous one holds.
        if (time < walk.start) break;
        const float t = walk.duration > 0.0f ? std::min(1.0f, (time - walk.start) / walk.duration) : 1.0f;
        at = PointAlong(walk.line, walk.distance * t);
    }
    return at;
}

std::optional<float> CrewRoute::FirstTimeWithin(const glm::vec3& point, float radius, float until,
                                                float step) const {
    for (float t = 0.0f; t <= until; t += step) {
        const glm::vec3 at = PositionAt(t);
        const glm::vec2 d(at.x - point.x, at.z - point.z);
        if (glm::dot(d, d) <= radius * radius) return t;
    }
    return std::nullopt;
}

float CrewRoute::Length(const Polyline& line) {
    float total = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    return total;
}

// Uses up the pieces one by one: with pieces of 3 and 4, distance 5 lies halfway along the second.
// Zero-length pieces are passed over to avoid dividing by zero, and a distance beyond the end
// gives the last point.
glm::vec3 CrewRoute::PointAlong(const Polyline& line, float distance) {
    if (line.empty()) return glm::vec3(0.0f);
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::distance(line[i - 1], line[i]);
        if (distance <= piece && piece > 0.0f) return glm::mix(line[i - 1], line[i], distance / piece);
        distance -= piece;
    }
    return line.back();
}

}  // namespace content
