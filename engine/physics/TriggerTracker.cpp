#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cassert>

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

// A pair of the query world counts as a contact while this mark is set.
// Bullet leaves the field alone in a world that dispatches no pairs, and a
// new pair starts with it clear.
bool Counted(const btBroadphasePair& pair) { return pair.m_internalTmpValue != 0; }
void SetCounted(btBroadphasePair& pair, bool counted) { pair.m_internalTmpValue = counted ? 1 : 0; }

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

// Every way a pair leaves Bullet's cache goes through this call.
class TriggerTracker::TrackedPairs : public btHashedOverlappingPairCache {
public:
    explicit TrackedPairs(TriggerTracker& owner) : owner(owner) {}
    void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher* dispatcher) override {
        if (const btBroadphasePair* pair = findPair(p0, p1); pair && Counted(*pair)) owner.Lost(ProxyOf(p0), ProxyOf(p1));
        return btHashedOverlappingPairCache::removeOverlappingPair(p0, p1, dispatcher);
    }

private:
    TriggerTracker& owner;
};

TriggerTracker::TriggerTracker()
    : filter(std::make_unique<PairFilter>()), pairs(std::make_unique<TrackedPairs>(*this)) {
    pairs->setOverlapFilterCallback(filter.get());
    contacts.reserve(256);
    lost.reserve(64);
    exits.reserve(64);
    enters.reserve(64);
}

TriggerTracker::~TriggerTracker() = default;

btOverlappingPairCache* TriggerTracker::PairCache() { return pairs.get(); }

void TriggerTracker::Attach(btCollisionWorld& queryWorld) {
    assert(queryWorld.getPairCache() == pairs.get());
    world = &queryWorld;
}

bool TriggerTracker::CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    if (!a.built || !b.built) return false;
    if (!a.isTrigger && !b.isTrigger) return false;
    if (!a.body && !b.body) return false;
    return a.body != b.body;
}

TriggerTracker::Contact TriggerTracker::ContactOf(const ColliderProxy& a, const ColliderProxy& b) {
    const ColliderProxy& lo = a.id < b.id ? a : b;
    const ColliderProxy& hi = a.id < b.id ? b : a;
    return {lo.id, hi.id, lo.collider, hi.collider, lo.serial, hi.serial};
}

bool TriggerTracker::Overlap(const ColliderProxy& a, const ColliderProxy& b) {
    if (const std::optional<bool> exact = PrimitivesOverlap(a.placed, b.placed)) return *exact;
    OverlapResult result;
    world->contactPairTest(const_cast<btCollisionObject*>(&a.queryObject),
                           const_cast<btCollisionObject*>(&b.queryObject), result);
    return result.overlapping;
}

void TriggerTracker::Lost(const ColliderProxy& a, const ColliderProxy& b) {
    const Contact c = ContactOf(a, b);
    lost.push_back({c.low, c.high});
}

std::vector<TriggerTracker::Contact>::iterator TriggerTracker::FindContact(const Contact& c) {
    const auto at = std::lower_bound(contacts.begin(), contacts.end(), c);
    return at != contacts.end() && at->SamePair(c) ? at : contacts.end();
}

void TriggerTracker::Step() {
    world->getBroadphase()->calculateOverlappingPairs(world->getDispatcher());
    exits.clear();
    enters.clear();
    btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
        btBroadphasePair& pair = all[i];
        const bool was = Counted(pair);
        const ColliderProxy& a = ProxyOf(pair.m_pProxy0);
        const ColliderProxy& b = ProxyOf(pair.m_pProxy1);
        const bool moved = a.moved || b.moved;
        // Neither moved since the last pass: the answer is the one it gave then.
        if (!moved && !was) continue;
        // The cache may still hold pairs whose boxes have parted: it prunes lazily.
        const btBroadphaseProxy* p0 = pair.m_pProxy0;
        const btBroadphaseProxy* p1 = pair.m_pProxy1;
        const bool boxes = moved && TestAabbAgainstAabb2(p0->m_aabbMin, p0->m_aabbMax, p1->m_aabbMin, p1->m_aabbMax);
        if (moved && !boxes && !was) continue;  // apart, as they were
        // The filter let the pair in, and a collider changed in a way that
        // matters is torn down, taking its pairs with it.
        assert(CanTrigger(a, b));
        const bool live = !a.collider->IsDestroyed() && !b.collider->IsDestroyed();
        const bool now = live && (!moved || (boxes && Overlap(a, b)));
        if (now == was) continue;
        SetCounted(pair, now);
        const Contact c = ContactOf(a, b);
        const auto known = FindContact(c);
        if (!now) {
            if (known != contacts.end()) exits.push_back(*known);
        } else if (known != contacts.end()) {
            *known = c;  // a pair built again for a contact that never ended
            std::erase_if(lost, [&c](const Contact& l) { return l.SamePair(c); });
        } else {
            enters.push_back(c);
        }
    }
    // A pair that left the cache counted and did not come back ended its contact.
    for (const Contact& l : lost)
        if (const auto known = FindContact(l); known != contacts.end()) exits.push_back(*known);
    lost.clear();

    std::sort(exits.begin(), exits.end());
    exits.erase(std::unique(exits.begin(), exits.end(),
                            [](const Contact& x, const Contact& y) { return x.SamePair(y); }),
                exits.end());
    std::sort(enters.begin(), enters.end());
    for (const Contact& c : exits)
        if (const auto known = FindContact(c); known != contacts.end()) contacts.erase(known);
    for (const Contact& c : enters) contacts.insert(std::lower_bound(contacts.begin(), contacts.end(), c), c);

    assert(CountedPairs() == contacts.size());

    // Exits first, so a collider moving from one volume into the next in one
    // step ends up counted in the new one. A collider being destroyed leaves
    // silently.
    for (const Contact& c : exits)
        if (!c.a->IsDestroyed() && !c.b->IsDestroyed()) Dispatch(c, false);
    for (const Contact& c : enters) Dispatch(c, true);
}

size_t TriggerTracker::CountedPairs() const {
    const btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    size_t n = 0;
    for (int i = 0; i < all.size(); ++i) n += Counted(all[i]) ? 1 : 0;
    return n;
}

void TriggerTracker::Forget(const Collider& collider) {
    const uint64_t id = collider.Id();
    std::erase_if(contacts, [id](const Contact& c) { return c.low == id || c.high == id; });
}

bool TriggerTracker::Alive(const Collider* c, uint32_t serial) {
    return c->proxy && c->proxy->registered && c->proxy->serial == serial && !c->IsDestroyed();
}

void TriggerTracker::Dispatch(const Contact& c, bool enter) {
    Tell(c.a, c.b, c.serialA, c.serialB, enter);
    Tell(c.b, c.a, c.serialB, c.serialA, enter);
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
