/*
 * Forwards each static call to the PhysicsWorld of whichever World is current, looked up anew
 * every time, so no pointer outlives a change of world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

PhysicsWorld* Current() {
    World* world = World::Current();
    return world ? world->GetSystem<PhysicsWorld>() : nullptr;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    PhysicsWorld* physics = Current();
    // When this returns false, with or without a physics world, hit keeps its old contents.
    return physics && physics->Raycast(ray, maxDistance, layerMask, hit);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* physics = Current()) physics->IgnoreLayerCollision(layerA, layerB, ignore);
}

void Physics::Prepare(Collider& collider) {
    if (PhysicsWorld* physics = Current()) physics->Prepare(collider);
}

}  // namespace engine
