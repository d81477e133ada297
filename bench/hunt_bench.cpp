// What a hunt level costs per frame while it runs: the whole game world
// (physics, navigation, crew, HUD) headless, with the heap allocations each
// frame makes, and the same level drawn offscreen at 540 x 960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "content/scenes/Scenes.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/hunt/LevelManager.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int MEASURED_FRAMES = 1800;  // 30 s of play, before the crew can finish

// The game's world up to the running level: the persistent root from the
// splash scene (its start routine held back), then the level, started.
struct HuntWorld {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;

    HuntWorld(int level, bool draw) {
        engine::Time::Reset();
        world.AddSystem<engine::InputSystem>();
        world.AddSystem<engine::UiSystem>().draw = draw;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        world.AddSystem<engine::RenderSystem>(draw);
        content::RegisterScenes(world);
        world.LoadScene("Splash");
        world.Step(FRAME);
        game::GameManager::Instance->SetEnabled(false);
        world.LoadScene("Level_" + std::to_string(level));
        world.RunFrames(2, FRAME);
        game::GameManager::Instance->StartGame();
        world.RunFrames(120, FRAME);  // paths planned, the crew under way
    }
};

void Measure(benchmark::State& state, HuntWorld& hunt) {
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) hunt.world.Step(FRAME);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames * FRAME, benchmark::Counter::kIsRate);
    state.counters["still_running"] =
        game::GameManager::Instance->gameState == game::GameState::Running ? 1.0 : 0.0;
}

void BM_HuntFrameHeadless(benchmark::State& state) {
    HuntWorld hunt(static_cast<int>(state.range(0)), /*draw=*/false);
    Measure(state, hunt);
}
BENCHMARK(BM_HuntFrameHeadless)->Arg(1)->Arg(63)->Arg(90)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

void BM_HuntFrameDrawn(benchmark::State& state) {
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
    HuntWorld hunt(static_cast<int>(state.range(0)), /*draw=*/true);
    Measure(state, hunt);
}
BENCHMARK(BM_HuntFrameDrawn)->Arg(63)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
