#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionWorld;
class btOverlappingPairCache;

namespace engine {

class Collider;
struct ColliderProxy;

// Keeps the set of overlapping trigger pairs of the query world current
// after each step and sends enter/exit events for the changes, in the order
// of the colliders' ids, so a seeded run repeats exactly. The broadphase's
// own pair cache carries each pair's state, so a step tests only the pairs
// of what moved.
class TriggerTracker {
public:
    TriggerTracker();
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    // The cache the query world's broadphase must be built with, before Attach.
    btOverlappingPairCache* PairCache();
    void Attach(btCollisionWorld& queryWorld);

    // A pair reports when both are built, one of them is a trigger and one
    // has a body, and they are not parts of the same body.
    static bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b);

    void Step();
    // The collider left the world: its contacts end without exit events.
    void Forget(const Collider& collider);

private:
    struct Contact {
        uint64_t low, high;  // collider ids, a has the lower one
        Collider* a = nullptr;
        Collider* b = nullptr;
        uint32_t serialA = 0, serialB = 0;
        bool operator<(const Contact& o) const { return low != o.low ? low < o.low : high < o.high; }
        bool SamePair(const Contact& o) const { return low == o.low && high == o.high; }
    };
    class PairFilter;
    class TrackedPairs;

    static Contact ContactOf(const ColliderProxy& a, const ColliderProxy& b);
    bool Overlap(const ColliderProxy& a, const ColliderProxy& b);
    // A counted pair left the cache (its boxes parted, or a collider was
    // taken out): the step settles whether its contact ended.
    void Lost(const ColliderProxy& a, const ColliderProxy& b);
    std::vector<Contact>::iterator FindContact(const Contact& c);
    size_t CountedPairs() const;  // what the contact list must match after a step
    void Dispatch(const Contact& c, bool enter);
    static bool Alive(const Collider* c, uint32_t serial);
    static void Tell(Collider* self, Collider* other, uint32_t selfSerial, uint32_t otherSerial,
                     bool enter);

    btCollisionWorld* world = nullptr;
    std::unique_ptr<PairFilter> filter;
    std::unique_ptr<TrackedPairs> pairs;
    std::vector<Contact> contacts;  // sorted; one per counted pair of the cache
    std::vector<Contact> lost;
    std::vector<Contact> exits;
    std::vector<Contact> enters;
};

}  // namespace engine
