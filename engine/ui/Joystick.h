#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The floating stick: a press inside its zone (that no widget caught) puts
// the ring there, the knob follows the finger up to `radius` away, and the
// release hides both. Direction() is the knob's offset over the radius,
// length 0 to 1, zero inside the dead zone. While no finger holds it, the
// arrow keys, WASD or the d-pad, else the gamepad's left stick, give the direction.
// While a popup (Modal) is open it gives none.
// The UiSystem tracks it right after the event system, before physics, so
// the same frame's steps see the new direction.
class Joystick : public Component {
public:
    Ref<RectTransform> zone;        // where a press starts it; its own rectangle when unset
    Ref<RectTransform> background;  // the ring; shown only while held (not this object)
    Ref<RectTransform> handle;      // the knob, centred on the ring
    float radius = 100.0f;          // the knob's travel, in canvas units
    float deadZone = 0.1f;          // fraction of the radius

    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool isHeld() const { return held; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void Track(bool pressCaughtByWidget);
    void Release();

    bool held = false;
    glm::vec2 origin{0.0f};  // screen pixels
    glm::vec2 pointerDirection{0.0f};
};

}  // namespace engine
