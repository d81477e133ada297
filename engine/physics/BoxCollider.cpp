/*
 * Copies the current size into a fresh description, without applying scale.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.size = size;
    return s;
}

}  // namespace engine
