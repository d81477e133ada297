/*
 * Velocity and torque calls reach the Bullet body once one is built; until then pending holds
 * their values. MovePosition only records its target in pending, built or not. OnEnable registers
 * with the current World's PhysicsWorld, if it has one, and OnDisable withdraws.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

btRigidBody* Built(const BodyProxy* proxy) { return proxy && proxy->built ? proxy->body.get() : nullptr; }

}  // namespace

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* body = Built(proxy);
    return body ? ToGlm(body->getLinearVelocity()) : pending.velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    // Stored even when a body exists, so pending always has the last velocity set here.
    pending.velocity = v;
    if (btRigidBody* body = Built(proxy)) {
        body->setLinearVelocity(ToBullet(v));
        // Bullet does not move a sleeping body, so a new velocity needs it awake.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = Built(proxy);
    return body ? ToGlm(body->getAngularVelocity()) : pending.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    pending.angularVelocity = w;
    if (btRigidBody* body = Built(proxy)) {
        body->setAngularVelocity(ToBullet(w));
        body->activate(true);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = Built(proxy);
    // Without a body, torques add up by mode, so several calls before the build all count.
    if (!body) {
        (mode == ForceMode::Impulse ? pending.torqueImpulse : pending.torque) += torque;
        return;
    }
    if (mode == ForceMode::Impulse)
        body->applyTorqueImpulse(ToBullet(torque));
    else
        body->applyTorque(ToBullet(torque));
    body->activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    pending.hasMove = true;
    pending.move = position;
}

void Rigidbody::OnEnable() {
    world = World::Current()->GetSystem<PhysicsWorld>();
    if (world) world->Register(this);
}

void Rigidbody::OnDisable() {
    if (world) world->Unregister(this);
}

}  // namespace engine
