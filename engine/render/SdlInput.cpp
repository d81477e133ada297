/*
 * Turns SDL events into calls on the static Input class, converting positions to Screen's
 * bottom-left pixels on the way. Poll drains the whole event queue, handing window events to the
 * Window, and then samples the left stick once. It follows one controller and one finger at a
 * time; both are members that last between polls, so presses, moves and releases can be matched to
 * the device that began them.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Scancodes name physical key positions, so W, A, S and D keep their layout on keyboards with
// other letter arrangements. A key outside the table gives nullopt, which Poll skips.
std::optional<Key> KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_F1: return Key::F1;
        default: return std::nullopt;
    }
}

std::optional<Key> ButtonFor(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_START: return Key::GamepadStart;
        case SDL_CONTROLLER_BUTTON_A: return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::GamepadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::GamepadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::GamepadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::GamepadRight;
        default: return std::nullopt;
    }
}

// Radial dead zone, rescaled so the stick still reaches full length.
glm::vec2 DeadZone(glm::vec2 v) {
    const float length = glm::length(v);
    // Returning here for a stick at rest also keeps the division by length below away from zero.
    if (length <= SdlInput::STICK_DEAD_ZONE) return glm::vec2(0.0f);
    // With a dead zone of 0.2, for example, a length of 0.6 becomes 0.4 / 0.8 = 0.5, so movement
    // starts from zero at the edge instead of jumping. The cap matters on diagonals, where the raw
    // length can exceed 1.
    const float scaled = std::min((length - SdlInput::STICK_DEAD_ZONE) / (1.0f - SdlInput::STICK_DEAD_ZONE), 1.0f);
    return v / length * scaled;
}

glm::vec2 FingerPixels(const SDL_TouchFingerEvent& f) {
    return {f.x * static_cast<float>(Screen::width()), (1.0f - f.y) * static_cast<float>(Screen::height())};
}

}  // namespace

SdlInput::SdlInput(Window& w) : window(w) { OpenFirstController(); }

SdlInput::~SdlInput() {
    if (controller) SDL_GameControllerClose(controller);
}

void SdlInput::OpenFirstController() {
    // Stops at the first controller that opens; one that fails leaves the pointer null, and the
    // search goes on to the next device.
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
}

void SdlInput::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                window.HandleWindowEvent(e);
                break;
            case SDL_WINDOWEVENT:
                window.HandleWindowEvent(e);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    Input::SetFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key repeats sent by the system while a key is held are dropped, so Input sees
                // one press per physical press.
                if (e.key.repeat) break;
                if (const auto key = KeyFor(e.key.keysym.scancode)) Input::SetKey(*key, e.type == SDL_KEYDOWN);
                break;
            // Touches arrive as fingers; SDL's mouse copies of them are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerPress(window.ToScreenPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerRelease(window.ToScreenPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMove(window.ToScreenPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL:
                // A flipped direction means the system has reversed the wheel values, so negating
                // them gives the same sign for the same turn on every setup.
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    Input::PointerScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
                // The first finger down becomes the pointer, and further fingers are ignored until
                // it lifts. A second finger already resting then does not take over; a new touch
                // is needed.
                if (!finger) {
                    finger = e.tfinger.fingerId;
                    Input::PointerPress(FingerPixels(e.tfinger));
                }
                break;
            case SDL_FINGERMOTION:
                // An empty optional equals no id, so this also rejects motion while no finger is
                // followed.
                if (finger == e.tfinger.fingerId) Input::PointerMove(FingerPixels(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (finger == e.tfinger.fingerId) {
                    finger.reset();
                    Input::PointerRelease(FingerPixels(e.tfinger));
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const auto key = ButtonFor(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                    Input::SetKey(*key, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // A controller plugged in while another is in use is not opened now, but the scan
                // after a removal can find it.
                if (!controller) OpenFirstController();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // The removal event carries an instance id, not the device index used for opening,
                // so it is compared with the open controller's own id.
                if (controller &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == e.cdevice.which) {
                    SDL_GameControllerClose(controller);
                    controller = nullptr;
                    // Centres the stick by hand, since the sampling after the loop is skipped
                    // without a controller and the last tilt would otherwise persist.
                    Input::SetGamepadStick(glm::vec2(0.0f));
                    OpenFirstController();
                }
                break;
            default:
                break;
        }
    }
    // Without a controller the stick is left to other sources (a scripted bot).
    if (controller) {
        const float x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        const float y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        // The axis range is -32768 to 32767, so a full negative push divides to just beyond -1 and
        // the clamp trims it.
        Input::SetGamepadStick(DeadZone(glm::clamp(glm::vec2(x, -y), -1.0f, 1.0f)));  // SDL's y grows downward
    }
}

}  // namespace engine
