#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

uint64_t nextColliderId = 1;

}  // namespace

Collider::Collider() : id(nextColliderId++) {}

void Collider::OnEnable() {
    world = World::Current()->GetSystem<PhysicsWorld>();
    if (world) world->Register(this);
}

void Collider::OnDisable() {
    if (world) world->Unregister(this);
}

// Not OnDestroy: a prepared collider may go without ever waking.
Collider::~Collider() {
    if (world) world->Remove(this);
}

}  // namespace engine
