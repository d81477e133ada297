/*
 * Registers enabled widgets and chooses the tint of their graphic from the interactable and press
 * state.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

Graphic* Selectable::Target() const {
    Graphic* g = targetGraphic.Get();
    return g ? g : GetComponent<Graphic>();
}

void Selectable::OnEnable() { ComponentRegistry<Selectable>::Add(this); }

void Selectable::OnDisable() {
    ComponentRegistry<Selectable>::Remove(this);
    // A widget disabled in mid-press must not come back still pressed.
    pressed = pointerInside = false;
    if (Graphic* g = Target()) g->tint = normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    // Disabled wins over pressed.
    g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

}  // namespace engine
