#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {

// The SDL2 window with its OpenGL 3.3 core context: size, high-DPI drawable,
// vsync or the target frame rate, focus and close. Keeps Screen up to date.
class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        // SDL's offscreen video driver (EGL): no display needed, nothing shown.
        bool offscreen = false;
        bool vsync = true;
        std::string title = "Stowaway";
    };

    // nullptr, after one warning, when no window with a GL context can be made.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Listeners told when the window gains (true) or loses (false) focus.
    static inline std::vector<std::function<void(bool focused)>> onFocusChanged;

    // Shows the frame, then waits for vsync or, without it, for the time
    // Time::targetFrameRate leaves per frame.
    void Present();
    bool closeRequested() const { return closing; }
    void RequestClose() { closing = true; }
    bool offscreen() const { return isOffscreen; }
    bool vsync() const { return hasVsync; }
    // Window events (size, focus, close) from the event pump.
    void HandleWindowEvent(const SDL_Event& event);
    // A position in window points (origin top-left) in screen pixels (origin bottom-left).
    glm::vec2 ToScreenPixels(float x, float y) const;

private:
    Window() = default;
    void UpdateScreen();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isOffscreen = false;
    bool hasVsync = false;
    bool closing = false;
    std::chrono::steady_clock::time_point nextFrame{};
};

}  // namespace engine
