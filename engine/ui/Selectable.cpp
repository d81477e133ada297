#include "engine/ui/Selectable.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ComponentRegistry<Selectable>::Add(this); }

void Selectable::OnDisable() {
    ComponentRegistry<Selectable>::Remove(this);
    pressed = pointerInside = false;
    if (Graphic* g = targetGraphic.Get()) g->tint = normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

}  // namespace engine
