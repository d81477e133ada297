/*
 * Reports the collider as a sphere with its current radius.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.radius = radius;
    return s;
}

}  // namespace engine
