// What the bonus level costs per frame at its busiest: the longest bonus
// level at its top rate, every thrower sending a fruit from each hand while
// the player slashes, headless with the heap allocations each frame makes,
// and the same moment drawn offscreen at 540 x 960.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <LinearMath/btAlignedAllocator.h>

#include "tests/AllocationCounter.h"
#include "tests/GameSystems.h"
#include "content/scenes/BonusScene.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PoolFruit.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// The bonus level before level 88 runs 40 s; the throwers reach their top
// rate after (max - min) / speed-up seconds and the air fills a lifetime later.
constexpr int LEVEL = 88;
constexpr float BUSY_AFTER = (content::BonusScene::MAX_DELAY_THROW - content::BonusScene::MIN_DELAY_THROW) /
                                 content::BonusScene::SPEED_DECRE_DELAY +
                             content::BonusScene::FRUIT_LIFETIME;
constexpr int MEASURED_FRAMES = 600;  // 10 s at the top rate, within the 40

struct BonusWorld {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;

    explicit BonusWorld(bool draw) {
        // Every fruit taken from the pool or put back switches its volume
        // on or off in the physics world: Bullet's allocations count too.
        btAlignedAllocSetCustom(bench::CountedAlloc, bench::CountedFree);
        bench::AddGameSystems(world, draw);
        world.LoadScene("Splash");
        world.Step(FRAME);
        game::GameManager* gm = game::GameManager::Instance;
        gm->SetEnabled(false);
        gm->currentLevel = LEVEL;
        world.LoadScene("Bonus");
        world.RunFrames(2, FRAME);
        gm->StartGame();
        world.RunSeconds(BUSY_AFTER, FRAME);
    }
};

void Measure(benchmark::State& state, BonusWorld& bonus) {
    const game::LevelBonus* level = game::LevelBonus::Instance;
    const int fruitBefore = level->numFruit;
    size_t fewest = game::PoolFruit::Instance->listObject.size();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        bonus.world.Step(FRAME);
        fewest = std::min(fewest, game::PoolFruit::Instance->listObject.size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames * FRAME, benchmark::Counter::kIsRate);
    state.counters["fruit_hit_per_s"] = (level->numFruit - fruitBefore) / (frames * FRAME);
    state.counters["fruit_in_play"] =
        static_cast<double>(content::BonusScene::PoolSize()) - static_cast<double>(fewest);
    state.counters["still_running"] =
        game::GameManager::Instance->gameState == game::GameState::Running ? 1.0 : 0.0;
}

void BM_BonusFrameHeadless(benchmark::State& state) {
    BonusWorld bonus(/*draw=*/false);
    Measure(state, bonus);
}
BENCHMARK(BM_BonusFrameHeadless)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

void BM_BonusFrameDrawn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    const auto window = engine::Window::Open(options);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::Screen::SetSize(options.width, options.height);
    BonusWorld bonus(/*draw=*/true);
    Measure(state, bonus);
}
BENCHMARK(BM_BonusFrameDrawn)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
