#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Tween.h"

namespace engine {

// A curve from a start point through waypoints, walked at even speed: each
// segment is cut into pieces whose lengths form a table, so equal fractions
// of the tween cover equal distances. Storage is kept across reuse.
class TweenPath {
public:
    // The start is filled in by Begin, when the tween starts.
    void SetWaypoints(std::span<const glm::vec3> waypoints, PathType type, int subdivisions);
    void Begin(const glm::vec3& start);
    // fraction in [0, 1] of the whole length (clamped).
    glm::vec3 Evaluate(float fraction) const;
    void Clear();

private:
    glm::vec3 OnSegment(size_t segment, float s) const;

    std::vector<glm::vec3> points;
    std::vector<float> lengths;  // running length at every piece boundary
    PathType type = PathType::CatmullRom;
    int pieces = 1;  // per segment
};

}  // namespace engine
