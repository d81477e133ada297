#pragma once
#include <memory>

#include "engine/services/PrefStore.h"

namespace engine {

// Makes a store the one PlayerPrefs uses for as long as this lives; on the
// way out PlayerPrefs lets go of it first, then the store closes and flushes.
class ScopedPlayerPrefs {
public:
    explicit ScopedPlayerPrefs(std::unique_ptr<PrefStore> store) : store(std::move(store)) {
        PlayerPrefs::Use(this->store.get());
    }
    ~ScopedPlayerPrefs() { PlayerPrefs::Use(nullptr); }
    ScopedPlayerPrefs(const ScopedPlayerPrefs&) = delete;
    ScopedPlayerPrefs& operator=(const ScopedPlayerPrefs&) = delete;

private:
    std::unique_ptr<PrefStore> store;
};

}  // namespace engine
