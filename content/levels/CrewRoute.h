#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "content/levels/LevelData.h"

namespace content {

// Where one untouched crewmate is over time: it waits a moment, walks each
// leg's polyline up to its stopping distance, works the station, and so on.
// Timing matches CrewTimeline.
class CrewRoute {
public:
    using Polyline = std::vector<glm::vec3>;

    // legs[i]: the path to task i, starting where the crewmate stands.
    CrewRoute(const LevelData& level, const CrewmateInfo& crewmate, const std::vector<Polyline>& legs);

    glm::vec3 PositionAt(float time) const;
    // The first time, sampled every `step` seconds up to `until`, at which the
    // crewmate is within `radius` of `point` (horizontally).
    std::optional<float> FirstTimeWithin(const glm::vec3& point, float radius, float until,
                                         float step = 0.1f) const;

    static float Length(const Polyline& line);
    static glm::vec3 PointAlong(const Polyline& line, float distance);

private:
    struct Walk {
        float start = 0.0f;  // time the walk begins
        float duration = 0.0f;
        float distance = 0.0f;  // walked along the polyline
        Polyline line;
    };
    std::vector<Walk> walks;
    glm::vec3 origin;
};

}  // namespace content
