#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
struct ColliderProxy;

// A collision volume. Its tag and layer are its object's; it belongs to the
// nearest enabled Rigidbody up the hierarchy and is static without one. Only
// an enabled collider on an active object is in the physics world. Fields may
// change at any time: the world picks the change up before its next step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    glm::vec3 center{0.0f};
    bool isTrigger = false;

    // Creation order, which fixes the order of trigger events.
    uint64_t Id() const { return id; }
    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    PhysicsWorld* world = nullptr;
    ColliderProxy* proxy = nullptr;
    uint64_t id;
};

}  // namespace engine
