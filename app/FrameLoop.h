#pragma once
#include <functional>

#include "app/CommandLine.h"

namespace engine {
class RenderSystem;
class Window;
class World;
}  // namespace engine

namespace app {

// Drives the world's frames for one run, in one of three ways, and says
// when the run is over (its result is the process's exit code).
class FrameLoop {
public:
    FrameLoop(engine::World& world, const CommandLine& options) : world(world), options(options) {}

    // The run also ends when `over` says so; headless it then has no time
    // limit of its own, only --frames / --seconds.
    void EndWhen(std::function<bool()> isOver) { over = std::move(isOver); }

    // Fixed 1/60 s frames as fast as the CPU allows, for --frames or --seconds (5 s by default).
    int Headless();
    // Real frame times until the window closes, or --frames / --seconds have passed.
    int Windowed(engine::Window& window);
    // Fixed 1/60 s frames, only the last one drawn, written to --screenshot.
    int Screenshot(engine::RenderSystem& render);

    static constexpr float FIXED_FRAME = 1.0f / 60.0f;

private:
    // Frames a fixed-step run lasts.
    int FixedFrameCount(float defaultSeconds) const;

    engine::World& world;
    const CommandLine& options;
    std::function<bool()> over;
};

}  // namespace app
