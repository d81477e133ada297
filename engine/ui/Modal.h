#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Selectable;

// Marks a popup on an overlay canvas. While one is active the pointer
// reaches only the widgets inside the topmost of them: a press anywhere
// belongs to the interface (UiSystem::IsPointerOverUI), so nothing under
// the popup, neither a widget nor the joystick nor what the game casts into
// the world, takes it, and the joysticks give no direction. The keys and
// the gamepad move the focus only among its widgets too (FocusNavigator).
class Modal : public Component {
public:
    // Where the focus starts: the popup's main button. Unset, or until it
    // can be pressed, the popup's first widget.
    Ref<Selectable> firstSelected;
    // What Escape and the gamepad's B press, when the popup has a way back.
    Ref<Selectable> cancel;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
