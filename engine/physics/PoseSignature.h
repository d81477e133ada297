#pragma once
#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

// Changes whenever the world pose of `t` may have changed: a hash of every
// transform on the way up (to `stop`, exclusive) with its version, so moving
// or reparenting any of them shows.
inline uint64_t PoseSignature(const Transform* t, const Transform* stop = nullptr) {
    uint64_t h = 1469598103934665603ull;
    for (; t && t != stop; t = t->Parent()) {
        h = (h ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
        h = (h ^ t->Version()) * 1099511628211ull;
    }
    return h;
}

}  // namespace engine
