#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;
struct BodyProxy;

// A body driven by the physics world, made of the colliders on its object and
// on children without a Rigidbody of their own. A dynamic body drives its
// transform; a kinematic one follows it. Moving the transform of a dynamic
// body teleports it. Fields may change at any time.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    // Radians per second.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // The body is there after the next physics step.
    void MovePosition(const glm::vec3& position);
    glm::vec3 position() const { return transform()->Position(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Kept while no Bullet body exists (before the first step, or while the
    // body is rebuilt), then handed to it.
    struct Pending {
        glm::vec3 velocity{0.0f};
        glm::vec3 angularVelocity{0.0f};
        glm::vec3 torque{0.0f};
        glm::vec3 torqueImpulse{0.0f};
        bool hasMove = false;
        glm::vec3 move{0.0f};
    };

    PhysicsWorld* world = nullptr;
    BodyProxy* proxy = nullptr;
    Pending pending;
};

}  // namespace engine
