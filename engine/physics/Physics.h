#pragma once
#include <cstdint>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries on the current World's PhysicsWorld; without one nothing is hit.
class Physics {
public:
    static bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit);
    // See PhysicsWorld::IgnoreLayerCollision.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // See PhysicsWorld::Prepare.
    static void Prepare(Collider& collider);
};

}  // namespace engine
