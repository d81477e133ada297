#pragma once
#include <cstdint>

namespace engine {

// Base of everything a Ref<T> can point at. Each live object owns a slot in a
// global table; the slot's generation moves on when the object is freed, so
// stale handles read as none instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const { return generation; }

    // Looks up a live object by slot; nullptr when the generation has moved on.
    static Object* Resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot;
    uint32_t generation;
};

}  // namespace engine
