/*
 * Turns a collider's description into a new Bullet shape with the world scale baked into its
 * dimensions, so a change of scale needs a new shape.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Bullet misbehaves with degenerate shapes; a flat box stays a thin one.
constexpr float MIN_EXTENT = 1e-3f;

}  // namespace

std::unique_ptr<btCollisionShape> CreateBulletShape(const ColliderShape& shape, const glm::vec3& scale) {
    // Mirroring flips no volume here: a scale of -2 counts as 2.
    const glm::vec3 s = glm::abs(scale);
    switch (shape.type) {
        case ColliderShape::Type::Box:
            // Bullet takes half extents: size 2 at scale 3 gives 3.
            return std::make_unique<btBoxShape>(
                ToBullet(glm::max(glm::abs(shape.size) * s * 0.5f, glm::vec3(MIN_EXTENT))));
        case ColliderShape::Type::Sphere:
            // A sphere stays round, so the largest scale wins.
            return std::make_unique<btSphereShape>(
                std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), MIN_EXTENT));
        case ColliderShape::Type::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            // The two axes across the capsule: for y (1) these are z and x.
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = std::max(std::abs(shape.radius) * across, MIN_EXTENT);
            // Bullet's height leaves out the caps: height 2 with radius 0.5 gives 1. A height
            // below the diameter gives 0, a sphere.
            const float straight = std::max(std::abs(shape.height) * s[axis] - 2.0f * radius, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
            return std::make_unique<btCapsuleShape>(radius, straight);
        }
    }
    return nullptr;
}

}  // namespace engine
