// What the drawn game costs beyond the GL driver: our resident memory in a
// drawn late level at 1080 x 1920 above the same program's empty GL window
// (measured first, before anything else grows the heap, after as many
// cleared and swapped frames as the level is drawn; both read after the
// heap's free pages go back to the system), the heap
// allocations of its steady drawn frames, and the first launch on a machine
// with no shader cache, from an empty world to the first drawn frame of
// level 1 with the start routine's own waits taken off (a launch in a
// fresh process alone with --benchmark_filter=FirstLaunch; after the memory
// run the driver's libraries are already paged in).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/AllocationCounter.h"
#include "tests/GameSystems.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/GameManager.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// What the start routine waits for on purpose: four short waits and the
// loading screen's hold.
constexpr double START_WAITS = 4 * 0.1 + 3.0;
constexpr float LONGEST_FRAME = 0.25f;  // as the windowed frame loop clamps it
constexpr double MB = 1024.0 * 1024.0;

// Drawn frames before the level's figures are read; the empty window gets as many.
constexpr int DRAWN_WARMUP = 60;
constexpr int MEASURED_FRAMES = 120;

// A field of /proc/self/status in bytes (VmRSS now, VmHWM the peak).
double StatusBytes(const char* field) {
    FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return 0.0;
    char line[256];
    double kb = 0.0;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') kb = std::atof(line + length + 1);
    std::fclose(file);
    return kb * 1024.0;
}

// Resident now, with the heap's free pages handed back first: glibc keeps
// freed memory (ours and the driver's threads' arenas alike) until told.
double ResidentBytes() {
    malloc_trim(0);
    return StatusBytes("VmRSS");
}

// Resident bytes of the software driver's own code and data (the rasteriser
// and the LLVM it compiles shaders with), which page in as it first compiles
// and draws: part of own_MB, told apart for the reader.
double DriverLibraryBytes() {
    FILE* file = std::fopen("/proc/self/smaps", "r");
    if (!file) return 0.0;
    char line[512];
    bool driver = false;
    double kb = 0.0;
    while (std::fgets(line, sizeof line, file)) {
        // A mapping's header: "start-end perms offset dev inode [path]".
        if (std::strchr(line, '-') && std::strchr(line, '-') < std::strchr(line, ' ')) {
            driver = std::strstr(line, "libLLVM") || std::strstr(line, "_dri.so") || std::strstr(line, "libgallium");
            continue;
        }
        if (driver && std::strncmp(line, "Rss:", 4) == 0) kb += std::atof(line + 4);
    }
    std::fclose(file);
    return kb * 1024.0;
}

std::unique_ptr<engine::Window> OpenWindow(benchmark::State& state, int width, int height) {
    // A fresh machine's first launch: every shader compiled from its source.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    auto window = engine::Window::Open(options);
    if (!window) state.SkipWithError("no OpenGL context");
    engine::Screen::SetSize(width, height);
    return window;
}

// Frames as the windowed loop runs them: stepped, then shown.
void Frames(engine::World& world, engine::Window& window, int count, float dt = FRAME) {
    for (int i = 0; i < count; ++i) {
        world.Step(dt);
        window.Present();
        // A shown window holds the program back to the display; the offscreen
        // one does not, and the driver would queue frames without end.
        glFinish();
    }
}

bool InHunt(const engine::World& world) { return world.ActiveSceneName().rfind("Level_", 0) == 0; }

// The process's resident memory with the GL window open and nothing drawn,
// then with the late level built and drawn; allocations counted over the
// level's steady drawn frames.
void BM_DrawnLevelMemory(benchmark::State& state) {
    const auto window = OpenWindow(state, 1080, 1920);
    if (!window) return;
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    double emptyRss = 0.0, emptyPeak = 0.0, emptyDriver = 0.0;
    {
        engine::World world;
        world.AddSystem<engine::RenderSystem>(true);
        Frames(world, *window, DRAWN_WARMUP + MEASURED_FRAMES);
        emptyRss = ResidentBytes();
        emptyPeak = StatusBytes("VmHWM");
        emptyDriver = DriverLibraryBytes();
    }
    engine::World world;
    bench::AddGameSystems(world, true);
    // Built and run undrawn first: what the game holds before the driver
    // draws the level (the icons its screens look up are painted meanwhile).
    auto& render = *world.GetSystem<engine::RenderSystem>();
    render.drawFrames = false;
    world.LoadScene("Splash");
    Frames(world, *window, 1);
    game::GameManager::Instance->SetEnabled(false);
    world.LoadScene("Level_" + std::to_string(state.range(0)));
    Frames(world, *window, 2);
    game::GameManager::Instance->StartGame();
    Frames(world, *window, 60);
    const double undrawnRss = ResidentBytes();
    render.drawFrames = true;
    Frames(world, *window, DRAWN_WARMUP);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) Frames(world, *window, 1);
    const double frames = static_cast<double>(state.iterations());
    const double rss = ResidentBytes();
    const double peak = StatusBytes("VmHWM");
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["empty_window_MB"] = emptyRss / MB;
    state.counters["level_MB"] = rss / MB;
    state.counters["own_MB"] = (rss - emptyRss) / MB;
    state.counters["own_peak_MB"] = (peak - emptyPeak) / MB;
    state.counters["own_goal_MB"] = 20.0;
    // The split: the game's own data, and what drawing it adds (GPU copies,
    // the driver's compiled shaders and frame data).
    state.counters["own_undrawn_MB"] = (undrawnRss - emptyRss) / MB;
    state.counters["drawing_MB"] = (rss - undrawnRss) / MB;
    state.counters["driver_code_MB"] = (DriverLibraryBytes() - emptyDriver) / MB;
}
BENCHMARK(BM_DrawnLevelMemory)->Arg(90)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn hunt frame, frames timed as the windowed
// loop times them, so the start routine's waits pass in real time.
void BM_FirstLaunch(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto window = OpenWindow(state, 540, 960);
        if (!window) return;
        engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
        engine::World world;
        bench::AddGameSystems(world, true);
        world.LoadScene("Boot");
        auto last = Clock::now();
        float dt = FRAME;
        double longest = 0.0;
        while (!InHunt(world)) {
            Frames(world, *window, 1, dt);
            const auto now = Clock::now();
            const double frame = std::chrono::duration<double>(now - last).count();
            longest = std::max(longest, frame);
            dt = std::min(static_cast<float>(frame), LONGEST_FRAME);
            last = now;
        }
        Frames(world, *window, 1, dt);  // the level's first drawn frame
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["to_first_hunt_frame_s"] = total;
        state.counters["start_work_s"] = total - START_WAITS;
        state.counters["start_work_goal_s"] = 0.3;
        state.counters["longest_frame_ms"] = longest * 1000.0;
    }
}
BENCHMARK(BM_FirstLaunch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
