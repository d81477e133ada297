/*
 * Steps the world until a frame count, a length of time or the `over` callback ends the run.
 * Headless and screenshot runs feed it a constant step and count frames, so their length in game
 * time does not depend on the machine's speed; a windowed run feeds it measured time. A frame
 * count in the options wins over seconds in all three, and a screenshot run does not ask `over`.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace app {
namespace {

constexpr float DEFAULT_HEADLESS_SECONDS = 5.0f;
// A longer frame (a debugger stop, a dragged window) counts as this long.
constexpr float LONGEST_REAL_FRAME = 0.25f;

}  // namespace

int FrameLoop::FixedFrameCount(float defaultSeconds) const {
    if (options.frames) return *options.frames;
    const float seconds = options.seconds.value_or(defaultSeconds);
    // A hair under, so that 1 s is 60 frames and not 61 from rounding.
    return static_cast<int>(std::ceil(seconds / FIXED_FRAME - 1e-3f));
}

int FrameLoop::Headless() {
    if (!over) {
        world.RunFrames(FixedFrameCount(DEFAULT_HEADLESS_SECONDS), FIXED_FRAME);
        return 0;
    }
    const bool limited = options.frames || options.seconds;
    // With neither option set this is 0 and has no effect: `limited` is false, so only over() ends
    // the loop.
    const int frames = FixedFrameCount(0.0f);
    for (int frame = 0; !over() && (!limited || frame < frames); ++frame) world.Step(FIXED_FRAME);
    return 0;
}

int FrameLoop::Windowed(engine::Window& window) {
    using Clock = std::chrono::steady_clock;
    const float endTime = engine::Time::unscaledTime + options.seconds.value_or(0.0f);
    const auto done = [&](int frame) {
        if (window.closeRequested() || (over && over())) return true;
        if (options.frames) return frame >= *options.frames;
        return options.seconds && engine::Time::unscaledTime >= endTime;
    };
    auto last = Clock::now();
    // Nothing has been measured before the first step, so it gets the nominal length.
    float dt = FIXED_FRAME;
    for (int frame = 0; !done(frame); ++frame) {
        world.Step(dt);
        window.Present();
        const auto now = Clock::now();
        dt = std::min(std::chrono::duration<float>(now - last).count(), LONGEST_REAL_FRAME);
        last = now;
    }
    return 0;
}

int FrameLoop::Screenshot(engine::RenderSystem& render) {
    // At least one frame, so there is a picture to write; 0.5 s gives 30, of which 29 go undrawn.
    const int frames = std::max(FixedFrameCount(0.0f), 1);
    render.drawFrames = false;
    world.RunFrames(frames - 1, FIXED_FRAME);
    render.drawFrames = true;
    world.Step(FIXED_FRAME);
    if (!render.WriteScreen(options.screenshot)) {
        std::fprintf(stderr, "stowaway: cannot write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
