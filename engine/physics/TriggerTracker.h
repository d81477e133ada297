#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionWorld;

namespace engine {

class Collider;
struct ColliderProxy;

// Finds which trigger pairs of the query world overlap after each step and
// sends enter/exit events for the changes, in the order of the colliders'
// ids, so a seeded run repeats exactly.
class TriggerTracker {
public:
    explicit TriggerTracker(btCollisionWorld& queryWorld);
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    // A pair reports when one of them is a trigger and one has a body, and
    // they are not parts of the same body.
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
    struct Event {
        Contact contact;
        bool enter;
    };
    class PairFilter;

    bool Overlap(const ColliderProxy& a, const ColliderProxy& b, uint64_t low, uint64_t high);
    void Dispatch(const Event& e);
    static bool Alive(const Collider* c, uint32_t serial);
    static void Tell(Collider* self, Collider* other, uint32_t selfSerial, uint32_t otherSerial,
                     bool enter);

    btCollisionWorld& world;
    std::unique_ptr<PairFilter> filter;
    std::vector<Contact> previous;
    std::vector<Contact> current;
    std::vector<Event> events;
};

}  // namespace engine
