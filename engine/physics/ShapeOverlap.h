#pragma once
#include <optional>

#include <glm/glm.hpp>

class btCollisionObject;

namespace engine {

// A box, sphere or capsule where it stands in the world. A sphere is a
// capsule whose segment is a point.
struct PlacedPrimitive {
    enum class Kind { Other, Rounded, Box };
    Kind kind = Kind::Other;
    glm::vec3 center{0.0f};  // box
    glm::mat3 axes{1.0f};    // box: its x, y, z in the world
    glm::vec3 half{0.0f};    // box
    glm::vec3 from{0.0f}, to{0.0f};  // rounded: the segment
    float radius = 0.0f;             // rounded
};

PlacedPrimitive Place(const btCollisionObject& object);

// Whether two primitives overlap, touching included, worked out exactly with
// closed-form tests instead of Bullet's general convex solver. Empty when
// either is another shape.
std::optional<bool> PrimitivesOverlap(const PlacedPrimitive& a, const PlacedPrimitive& b);

}  // namespace engine
