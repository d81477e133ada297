/*
 * Keeps the global slot table behind generation-checked handles: construction takes a slot,
 * destruction moves its generation on and frees it for reuse, and Resolve accepts only a matching
 * pair.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (free.empty()) {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    } else {
        slot = free.back();
        free.pop_back();
    }
    slots[slot].object = this;
    generation = slots[slot].generation;
}

Object::~Object() {
    auto& s = Slots()[slot];
    s.object = nullptr;
    // If the object in slot 3 had generation 1, the slot now holds 2, so a handle (3, 1) fails
    // even after the slot is reused.
    ++s.generation;
    FreeSlots().push_back(slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const auto& slots = Slots();
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return slots[slot].object;
}

}  // namespace engine
