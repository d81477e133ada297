// What a hunt level costs per frame while it runs: the whole game world
// (physics, navigation, crew, HUD) headless, with the heap allocations each
// frame makes and the game time it runs through per second, beside the goal;
// and the same level drawn offscreen at 540 x 960, every frame swapped and
// finished, beside an empty frame (clear and swap) of that size.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "tests/HuntWorld.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "game/core/GameManager.h"

namespace {

using bench::HuntWorld;

constexpr float FRAME = HuntWorld::FRAME;
constexpr int MEASURED_FRAMES = 1800;  // 30 s of play, before the crew can finish
constexpr double GOAL_X_REAL_TIME = 1000.0;

// The times real time come from the game clock, so a level held still by a
// popup shows as the stall it is.
template <typename Frame>
void Measure(benchmark::State& state, Frame frame) {
    const float gameStart = engine::Time::time;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(engine::Time::time - gameStart, benchmark::Counter::kIsRate);
    state.counters["still_running"] =
        game::GameManager::Instance->gameState == game::GameState::Running ? 1.0 : 0.0;
}

void BM_HuntFrameHeadless(benchmark::State& state) {
    HuntWorld hunt(static_cast<int>(state.range(0)), /*draw=*/false);
    Measure(state, [&] { hunt.world.Step(FRAME); });
    state.counters["goal_x_real_time"] = GOAL_X_REAL_TIME;
}
BENCHMARK(BM_HuntFrameHeadless)->Arg(1)->Arg(63)->Arg(90)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

// Swaps go out at once (no vsync, no frame pacing) and each frame is finished
// before the next, so the rasterising is timed, not a growing queue.
std::unique_ptr<engine::Window> OpenOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    options.vsync = false;
    auto window = engine::Window::Open(options);
    if (window) engine::Screen::SetSize(options.width, options.height);
    return window;
}

void Present(engine::Window& window) {
    const int pacing = engine::Time::targetFrameRate;
    engine::Time::targetFrameRate = 0;
    window.Present();
    engine::Time::targetFrameRate = pacing;
    glFinish();
}

void BM_HuntFrameDrawn(benchmark::State& state) {
    const auto window = OpenOffscreen();
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    HuntWorld hunt(static_cast<int>(state.range(0)), /*draw=*/true);
    Present(*window);
    Measure(state, [&] {
        hunt.world.Step(FRAME);
        Present(*window);
    });
}
BENCHMARK(BM_HuntFrameDrawn)->Arg(63)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under a drawn frame: clear and swap, nothing else.
void BM_EmptyFrame(benchmark::State& state) {
    const auto window = OpenOffscreen();
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Present(*window);
    }
}
BENCHMARK(BM_EmptyFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
