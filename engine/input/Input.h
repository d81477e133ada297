#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Keyboard keys, and the gamepad's buttons, which games read like keys.
enum class Key {
    Left, Right, Up, Down, W, A, S, D, Space, Enter, Escape, F1,
    GamepadStart, GamepadA, GamepadB, GamepadUp, GamepadDown, GamepadLeft, GamepadRight, Count
};

struct Touch {
    int fingerId;
    glm::vec2 position;  // pixels, origin bottom-left
    enum class Phase { Began, Moved, Stationary, Ended } phase;
};

// Per-frame input state. A backend (window events, or a scripted source for
// tests and bots) feeds it; game code only reads it. Screen positions are in
// pixels with the origin at the bottom-left.
class Input {
public:
    // The primary pointer: the mouse, or the first touch.
    static bool GetMouseButtonDown() { return pointerDown; }
    static bool GetMouseButton() { return pointerHeld; }
    static bool GetMouseButtonUp() { return pointerUp; }
    static glm::vec2 MousePosition() { return pointer; }
    // Wheel notches turned this frame; positive scrolls the view up (away from the user).
    static float MouseScrollDelta() { return scroll; }
    static bool GetKey(Key k) { return keys[static_cast<size_t>(k)]; }
    static bool GetKeyDown(Key k) { return keysDown[static_cast<size_t>(k)]; }
    // Back, on a screen that has a way back: Escape (the system's back
    // button too) or the gamepad's B.
    static bool GetBackDown() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::GamepadB); }
    // Gamepad left stick, each axis -1..1 after its dead zone.
    static glm::vec2 GamepadStick() { return stick; }
    static const std::vector<Touch>& Touches() { return touches; }
    // Whether the game's window has the keyboard focus (always, without a window).
    static bool HasFocus() { return focused; }

    // ---- for backends ----
    // Clears the per-frame edges; called once at the start of every frame.
    static void BeginFrame();
    static void PointerPress(glm::vec2 position);
    static void PointerMove(glm::vec2 position);
    static void PointerRelease(glm::vec2 position);
    static void PointerScroll(float notches) { scroll += notches; }
    static void SetKey(Key k, bool down);
    // The interface acted on this press: nothing later in the frame acts on it again.
    static void UseKeyDown(Key k) { keysDown[static_cast<size_t>(k)] = false; }
    static void SetGamepadStick(glm::vec2 value) { stick = value; }
    static void SetFocus(bool value) { focused = value; }
    static void Reset();

private:
    static inline bool pointerDown = false, pointerHeld = false, pointerUp = false;
    static inline bool focused = true;
    static inline glm::vec2 pointer{0.0f};
    static inline float scroll = 0.0f;
    static inline glm::vec2 stick{0.0f};
    static inline std::array<bool, static_cast<size_t>(Key::Count)> keys{}, keysDown{};
    static inline std::vector<Touch> touches;
};

}  // namespace engine
