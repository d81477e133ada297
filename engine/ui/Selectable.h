#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A widget the pointer can press (Button, Toggle). It tints its target
// graphic: pressed while the pointer is held on it, greyed when not
// interactable. A press and release on it clicks it; a widget that is not
// interactable still catches the pointer but ignores the click.
class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the Graphic on this object unless set
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Reached by the arrow keys, the d-pad and the stick (FocusNavigator).
    // Off for a widget with a key of its own, which the keys that steer the
    // play must never land on (the pause button: Escape is its key).
    bool navigable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed && pointerInside; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnClick() {}

private:
    friend class UiSystem;
    friend class FocusNavigator;
    void ApplyTint();
    Graphic* Target() const;

    bool pressed = false;        // the press began on it and is held
    bool pointerInside = false;  // the held pointer is over it now
};

}  // namespace engine
