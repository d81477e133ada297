/*
 * Moves a point at even speed along a polyline or Catmull-Rom curve. SetWaypoints stores the
 * shape, Begin fills in the start and builds a table of running lengths, and Evaluate turns a
 * fraction of the total length back into a segment and a position on it. SetWaypoints must come
 * before Begin, and a changed start needs a new Begin.
 */
#include "engine/core/TweenPath.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {

void TweenPath::SetWaypoints(std::span<const glm::vec3> waypoints, PathType pathType,
                             int subdivisions) {
    points.clear();
    // Placeholder for the start, which Begin overwrites; three waypoints thus give four points and
    // three segments.
    points.push_back(glm::vec3(0.0f));
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    type = pathType;
    // A straight segment is measured exactly by one piece.
    pieces = type == PathType::Linear ? 1 : std::max(subdivisions, 1);
    lengths.clear();
}

// Afterwards lengths holds one entry per piece plus the leading 0: three segments of 10 pieces
// give 31.
void TweenPath::Begin(const glm::vec3& start) {
    points[0] = start;
    lengths.clear();
    lengths.push_back(0.0f);
    glm::vec3 previous = start;
    for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
        for (int i = 1; i <= pieces; ++i) {
            const glm::vec3 p = OnSegment(segment, static_cast<float>(i) / static_cast<float>(pieces));
            lengths.push_back(lengths.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 TweenPath::OnSegment(size_t segment, float s) const {
    const glm::vec3& a = points[segment];
    const glm::vec3& b = points[segment + 1];
    if (type == PathType::Linear) return glm::mix(a, b, s);
    // The ends are mirrored so the curve leaves the start and reaches the last
    // point heading along its first and last legs.
    const glm::vec3 before = segment > 0 ? points[segment - 1] : 2.0f * a - b;
    const glm::vec3 after = segment + 2 < points.size() ? points[segment + 2] : 2.0f * b - a;
    return glm::catmullRom(before, a, b, after, s);
}

glm::vec3 TweenPath::Evaluate(float fraction) const {
    const float total = lengths.empty() ? 0.0f : lengths.back();
    // Covers a path without waypoints, which stays at its start, and one whose points all
    // coincide.
    if (points.size() < 2 || total <= 0.0f) return points.empty() ? glm::vec3(0.0f) : points.back();
    // An overshooting ease is held at the ends of the path.
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
    // First boundary beyond the distance; the piece before it holds the point.
    const auto it = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, distance);
    // With lengths 0, 2, 6 and distance 3 this is piece 1, and within is (3 - 2) / 4 = 0.25. The
    // last entry is left out of the search so that the full distance still falls in the last
    // piece.
    const size_t piece = static_cast<size_t>(it - lengths.begin()) - 1;
    const float span = lengths[piece + 1] - lengths[piece];
    const float within = span > 0.0f ? (distance - lengths[piece]) / span : 0.0f;
    const size_t segment = piece / static_cast<size_t>(pieces);
    // With 10 pieces per segment, piece 23 and within 0.5 give segment 2 and s 0.35.
    const float s = (static_cast<float>(piece % static_cast<size_t>(pieces)) + within) /
                    static_cast<float>(pieces);
    return OnSegment(segment, s);
}

void TweenPath::Clear() {
    points.clear();
    lengths.clear();
}

}  // namespace engine
