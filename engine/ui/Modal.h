#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks a popup on an overlay canvas. While one is active the pointer
// reaches only the widgets inside the topmost of them: a press anywhere
// belongs to the interface (UiSystem::IsPointerOverUI), so nothing under
// the popup, neither a widget nor the joystick nor what the game casts into
// the world, takes it, and the joysticks give no direction.
class Modal : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
