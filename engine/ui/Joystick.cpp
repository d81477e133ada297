/*
 * Turns a finger, keys or a gamepad stick into one direction vector. Track() follows the finger: a
 * press sets `held` and the origin, later calls derive the knob from the distance to that origin,
 * and letting go ends in Release(). Direction() only reads that state, with the finger winning
 * over the keys and the keys over the stick.
 */
#include "engine/ui/Joystick.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

glm::vec2 ClampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

glm::vec2 KeyDirection() {
    const auto held = [](std::initializer_list<Key> keys) {
        for (Key k : keys)
            if (Input::GetKey(k)) return 1.0f;
        return 0.0f;
    };
    const glm::vec2 v(held({Key::Right, Key::D, Key::GamepadRight}) - held({Key::Left, Key::A, Key::GamepadLeft}),
                      held({Key::Up, Key::W, Key::GamepadUp}) - held({Key::Down, Key::S, Key::GamepadDown}));
    // Diagonals come out at length 1, not 1.41; zero is returned as it is because normalising it
    // would divide by zero.
    return v == glm::vec2(0.0f) ? v : glm::normalize(v);
}

}  // namespace

glm::vec2 Joystick::Direction() const {
    if (UiSystem::IsModalOpen()) return glm::vec2(0.0f);
    if (held) return pointerDirection;
    if (const glm::vec2 keys = KeyDirection(); keys != glm::vec2(0.0f)) return keys;
    return ClampLength(Input::GamepadStick());
}

void Joystick::OnEnable() {
    ComponentRegistry<Joystick>::Add(this);
    Release();
}

void Joystick::OnDisable() {
    ComponentRegistry<Joystick>::Remove(this);
    Release();
}

void Joystick::Track(bool pressCaughtByWidget) {
    const glm::vec2 p = Input::MousePosition();
    if (Input::GetMouseButtonDown() && !pressCaughtByWidget) {
        const RectTransform* area = zone ? zone.Get() : GetComponent<RectTransform>();
        if (area && area->ContainsScreenPoint(p)) {
            held = true;
            origin = p;
            if (RectTransform* ring = background.Get()) {
                ring->gameObject()->SetActive(true);
                ring->SetScreenPosition(p);
            }
        }
    }
    if (!held) return;
    // Pixels to canvas units with the scale the ring is drawn at.
    const RectTransform* frame = background ? background.Get() : zone ? zone.Get() : GetComponent<RectTransform>();
    // The matrix's first column is as long as one canvas unit in pixels. At 2 pixels per unit and
    // radius 100, a finger 150 pixels away gives 0.75 and moves the knob 75 units.
    const float pixelsPerUnit = frame ? glm::length(glm::vec2(frame->Placement().matrix[0])) : 1.0f;
    const glm::vec2 knob = ClampLength((p - origin) / (pixelsPerUnit * radius));
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(knob * radius);
    pointerDirection = glm::length(knob) < deadZone ? glm::vec2(0.0f) : knob;
    if (!Input::GetMouseButton()) Release();
}

void Joystick::Release() {
    held = false;
    pointerDirection = glm::vec2(0.0f);
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(glm::vec2(0.0f));
    RectTransform* ring = background.Get();
    // OnDisable() also comes through here, when the ring may already be destroyed; such a ring is
    // left alone.
    if (ring && !ring->gameObject()->IsDestroyed()) ring->gameObject()->SetActive(false);
}

}  // namespace engine
