/*
 * Hands out the store given to Use, or one shared memory-only store while none is set.
 */
#include "engine/services/PrefStore.h"

namespace engine {
namespace {

PrefStore* current = nullptr;

}  // namespace

void PlayerPrefs::Use(PrefStore* store) { current = store; }

PrefStore& PlayerPrefs::Store() {
    if (current) return *current;
    static const std::unique_ptr<PrefStore> standIn = PrefStore::Open({});
    return *standIn;
}

}  // namespace engine
