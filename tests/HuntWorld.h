#pragma once
#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include <string>

#include "tests/AllocationCounter.h"
#include "tests/GameSystems.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/GameManager.h"
#include "tests/OneTimeNotes.h"

namespace bench {

// Bullet's and Detour's own allocations count too: a body rebuilt or a path
// planned mid-level costs the same as one of ours.
inline void CountLibraryAllocations() {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    dtAllocSetCustom([](size_t size, dtAllocHint) { return CountedAlloc(size); }, CountedFree);
    rcAllocSetCustom([](size_t size, rcAllocHint) { return CountedAlloc(size); }, CountedFree);
}

// Includes AllocationCounter.h: include in exactly one file of a program.
// The game's world up to a running hunt level: the persistent root from the
// splash scene (its start routine held back), then the level, started, its
// paths planned and the crew under way.
struct HuntWorld {
    static constexpr float FRAME = 1.0f / 60.0f;

    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;

    HuntWorld(int level, bool draw) {
        CountLibraryAllocations();
        AddGameSystems(world, draw);
        world.LoadScene("Splash");
        world.Step(FRAME);
        game::GameManager::Instance->SetEnabled(false);
        world.LoadScene("Level_" + std::to_string(level));
        world.RunFrames(2, FRAME);
        game::GameManager::Instance->StartGame();
        for (int i = 0; i < 120; ++i) {
            CloseOneTimeNotes(world);  // they hold the level still
            world.Step(FRAME);
        }
    }
};

}  // namespace bench
