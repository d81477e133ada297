#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class TriggerTracker;
struct BodyProxy;
struct ColliderProxy;

// Owns the Bullet worlds. Each fixed step: picks up new and changed colliders
// and bodies, moves kinematic bodies to their transforms, steps Bullet, writes
// dynamic bodies back to their transforms, then sends trigger events. Add it
// to the World before building scenes.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;

    // The nearest collider along the ray within maxDistance whose layer is in
    // the mask, triggers included.
    bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit);

    // Bodies and solids of the two layers pass through each other (a layer
    // may be paired with itself); trigger volumes still report their
    // overlaps. A body counts on its own object's layer.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Makes the Bullet side of a collider that starts switched off (a button
    // shown now and then), so switching it on allocates nothing. It still
    // takes no part until enabled and active.
    void Prepare(Collider& collider);

private:
    friend class Collider;
    friend class Rigidbody;
    struct Worlds;

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Remove(Collider* collider);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    Rigidbody* FindBody(const Collider& collider) const;

    void Flush();
    void PushBodies();
    void PullBodies();
    void SyncQueryObjects();
    void BuildCollider(ColliderProxy& p);
    void TearDownCollider(ColliderProxy& p);
    void PlaceInQuery(ColliderProxy& p);
    void BuildBody(BodyProxy& b);
    void TearDownBody(BodyProxy& b);
    void ApplySettings(BodyProxy& b);

    // The tracker owns the query world's pair cache, so it outlives the worlds.
    std::unique_ptr<TriggerTracker> triggers;
    std::unique_ptr<Worlds> bullet;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;  // registered, in registration order
    std::vector<std::unique_ptr<ColliderProxy>> parked;  // switched off, kept for when they come back
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<const ColliderProxy*> solidParts;  // BuildBody's, kept so a rebuild allocates nothing of ours
    uint32_t nextSerial = 1;
    // Bit b of ignoredLayers[a]: layers a and b do not collide.
    std::array<uint32_t, LayerMask::LAYER_COUNT> ignoredLayers{};
};

}  // namespace engine
