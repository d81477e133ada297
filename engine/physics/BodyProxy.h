#pragma once
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Rigidbody;

// Bullet's side of one registered Rigidbody.
struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    bool built = false;
    // A body of one solid part is that part's own shape (Bullet sweeps only
    // convex shapes against thin walls); a body of several is a compound.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    btTransform offset = btTransform::getIdentity();  // Bullet's body frame in the transform's
    uint32_t poseVersion = 0;  // the transform's world version as Bullet last had it
    bool awake = true;  // was awake after the last step
    bool triggersOnly = false;  // built with no solid part, so its triggers gave its inertia

    // Settings the body was built with; a change rebuilds it.
    float mass = 0.0f;
    bool kinematic = false;
    // Settings applied in place.
    bool gravity = true;
    bool frozen = false;
    float drag = 0.0f;
    float angularDrag = 0.0f;
};

}  // namespace engine
