#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {
namespace {

ColliderProxy& ProxyOf(const btBroadphaseProxy* p) {
    return *static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(p->m_clientObject)->getUserPointer());
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    bool overlapping = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0.0f) overlapping = true;
        return 0.0f;
    }
};

}  // namespace

// Keeps pairs that can never report out of the broadphase's pair cache.
class TriggerTracker::PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return CanTrigger(ProxyOf(p0), ProxyOf(p1));
    }
};

TriggerTracker::TriggerTracker(btCollisionWorld& queryWorld)
    : world(queryWorld), filter(std::make_unique<PairFilter>()) {
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    previous.reserve(256);
    current.reserve(256);
    events.reserve(64);
}

TriggerTracker::~TriggerTracker() { world.getPairCache()->setOverlapFilterCallback(nullptr); }

bool TriggerTracker::CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    if (!a.isTrigger && !b.isTrigger) return false;
    if (!a.body && !b.body) return false;
    return a.body != b.body;
}

bool TriggerTracker::Overlap(const ColliderProxy& a, const ColliderProxy& b, uint64_t low, uint64_t high) {
    // Neither moved since the last pass: the answer is the one it gave then.
    if (!a.moved && !b.moved) return std::binary_search(previous.begin(), previous.end(), Contact{low, high});
    if (const std::optional<bool> exact = PrimitivesOverlap(a.placed, b.placed)) return *exact;
    OverlapResult result;
    world.contactPairTest(const_cast<btCollisionObject*>(&a.queryObject),
                          const_cast<btCollisionObject*>(&b.queryObject), result);
    return result.overlapping;
}

void TriggerTracker::Step() {
    world.getBroadphase()->calculateOverlappingPairs(world.getDispatcher());
    current.clear();
    // The cache may still hold pairs whose boxes have parted: it prunes lazily.
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy* p0 = pairs[i].m_pProxy0;
        const btBroadphaseProxy* p1 = pairs[i].m_pProxy1;
        if (!TestAabbAgainstAabb2(p0->m_aabbMin, p0->m_aabbMax, p1->m_aabbMin, p1->m_aabbMax)) continue;
        ColliderProxy& a = ProxyOf(p0);
        ColliderProxy& b = ProxyOf(p1);
        if (!CanTrigger(a, b) || a.collider->IsDestroyed() || b.collider->IsDestroyed()) continue;
        ColliderProxy* lo = &a;
        ColliderProxy* hi = &b;
        if (lo->collider->Id() > hi->collider->Id()) std::swap(lo, hi);
        if (!Overlap(*lo, *hi, lo->collider->Id(), hi->collider->Id())) continue;
        current.push_back({lo->collider->Id(), hi->collider->Id(), lo->collider, hi->collider,
                           lo->serial, hi->serial});
    }
    std::sort(current.begin(), current.end());

    // Exits first, so a collider moving from one volume into the next in one
    // step ends up counted in the new one.
    events.clear();
    size_t j = 0;
    for (const Contact& old : previous) {
        while (j < current.size() && current[j] < old) ++j;
        const bool kept = j < current.size() && current[j].SamePair(old);
        // A collider being destroyed leaves silently.
        if (!kept && !old.a->IsDestroyed() && !old.b->IsDestroyed()) events.push_back({old, false});
    }
    j = 0;
    for (const Contact& now : current) {
        while (j < previous.size() && previous[j] < now) ++j;
        if (j == previous.size() || !previous[j].SamePair(now)) events.push_back({now, true});
    }
    previous.swap(current);

    for (const Event& e : events) Dispatch(e);
}

void TriggerTracker::Forget(const Collider& collider) {
    const uint64_t id = collider.Id();
    std::erase_if(previous, [id](const Contact& c) { return c.low == id || c.high == id; });
}

bool TriggerTracker::Alive(const Collider* c, uint32_t serial) {
    return c->proxy && c->proxy->serial == serial && !c->IsDestroyed();
}

void TriggerTracker::Dispatch(const Event& e) {
    const Contact& c = e.contact;
    Tell(c.a, c.b, c.serialA, c.serialB, e.enter);
    Tell(c.b, c.a, c.serialB, c.serialA, e.enter);
}

// Both parties hear of the contact: the components of the collider's own
// object and of its body's object, disabled ones included.
void TriggerTracker::Tell(Collider* self, Collider* other, uint32_t selfSerial, uint32_t otherSerial,
                          bool enter) {
    if (!Alive(self, selfSerial) || !Alive(other, otherSerial)) return;
    GameObject* receivers[2] = {self->gameObject(), nullptr};
    if (const BodyProxy* body = self->proxy->body; body && body->rigidbody->gameObject() != receivers[0])
        receivers[1] = body->rigidbody->gameObject();
    for (GameObject* receiver : receivers) {
        if (!receiver) continue;
        const auto& components = receiver->Components();
        // Index loop: a handler may add components.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (component->IsDestroyed()) continue;
            if (enter)
                component->OnTriggerEnter(other);
            else
                component->OnTriggerExit(other);
            // A handler may have switched either party off.
            if (!Alive(self, selfSerial) || !Alive(other, otherSerial)) return;
        }
    }
}

}  // namespace engine
