/*
 * Opens an SDL window with a GL context, paces its frames and turns window events into state. Open
 * either returns a complete window or warns and returns null, leaving the caller to run headless.
 * UpdateScreen copies the drawable size and DPI into Screen at opening and after each size change,
 * and ToScreenPixels relies on those values. Present uses the deadline kept in nextFrame when
 * vsync does not set the pace.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

// Video and the GL library stay loaded until the process ends: unloading
// Mesa makes its own leftovers unattributable to the leak checker, and a
// second window (tests open many) need not load it again.
bool KeepVideoLoaded() {
    // SDL counts subsystem references, and this extra one is not given back, so the
    // SDL_QuitSubSystem in a window's destructor does not shut video down. The static runs once,
    // so a failure is remembered as well.
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}
constexpr float BASE_DPI = 96.0f;

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options) {
    // Without a display SDL would probe every backend (noisily) only to
    // land on its offscreen one; a window nobody sees is no use to play.
    if (!options.offscreen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        Debug::LogWarning("no display: running headless");
        return nullptr;
    }
    // The environment's SDL_VIDEODRIVER, if set, still wins over this hint.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0 || !KeepVideoLoaded()) {
        Debug::LogWarning("no window (%s): running headless", SDL_GetError());
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL_VIDEODRIVER=dummy, for instance, passes the environment test above and is turned away
    // here, once the driver actually chosen is known.
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        Debug::LogWarning("no display: running headless");
        // No Window exists yet whose destructor would give the subsystems back.
        SDL_QuitSubSystem(SUBSYSTEMS);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // From here on the object's destructor releases the subsystems, so an early return needs no
    // cleanup of its own.
    std::unique_ptr<Window> w(new Window());
    w->isOffscreen = options.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags);
    if (w->window) w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        Debug::LogWarning("no OpenGL 3.3 context (%s): running headless", SDL_GetError());
        return nullptr;  // the destructor closes what was opened
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // True only if the driver accepted the swap interval; otherwise Present does the waiting
    // itself.
    w->hasVsync = !options.offscreen && options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!w->hasVsync) SDL_GL_SetSwapInterval(0);
    w->UpdateScreen();
    w->nextFrame = std::chrono::steady_clock::now();
    return w;
}

// The context goes before the window it was made for. Either may be null when Open gave up
// half-way.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    // A target of zero or less means no limit, and also keeps the division below from dividing by
    // zero.
    if (hasVsync || Time::targetFrameRate <= 0) return;
    using namespace std::chrono;
    const auto now = steady_clock::now();
    // The step is added to the last deadline, not to now, so small oversleeps do not add up. At 60
    // frames a second it is about 16.7 ms: a frame that took 10 ms sleeps about 6.7 ms, and one
    // that took 40 ms moves the deadline to now and does not sleep.
    nextFrame += duration_cast<steady_clock::duration>(duration<double>(1.0 / Time::targetFrameRate));
    // After a stall, start the rhythm again instead of racing to catch up.
    if (nextFrame < now) nextFrame = now;
    else std::this_thread::sleep_until(nextFrame);
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closing = true;
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // The list is walked in place, so a listener must not add or remove listeners while it
            // is being called.
            for (const auto& listener : onFocusChanged) listener(focused);
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            closing = true;
            break;
        default:
            break;
    }
}

glm::vec2 Window::ToScreenPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // With a window of 540 x 960 points and a Screen of 1080 x 1920 pixels both scales are 2, so
    // point (100, 60) becomes (200, 1920 - 120) = (200, 1800).
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

void Window::UpdateScreen() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    SDL_GetWindowSize(window, &ww, &wh);
    Screen::SetSize(dw, dh);
    // Drawable pixels per window point, 2 on a display that doubles them. It only matters for the
    // fallback below, which then gives 96 * 2 = 192 DPI.
    const float pixelScale = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f)
        dpi = BASE_DPI * pixelScale;
    Screen::SetDpi(dpi);
}

}  // namespace engine
