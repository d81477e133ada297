#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    World* world = World::Current();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    return physics && physics->Raycast(ray, maxDistance, layerMask, hit);
}

}  // namespace engine
