#pragma once
#include <optional>

class btCollisionObject;

namespace engine {

// Whether two placed boxes, spheres or capsules overlap, touching included,
// worked out exactly with closed-form tests instead of Bullet's general
// convex solver. Empty for any other shape.
std::optional<bool> PrimitivesOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace engine
