/*
 * Flips a switch and keeps its check mark, group and listeners in step: both setters lead to one
 * method that first checks the group's rule, then stores the value, and only then tells the
 * others.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    ToggleGroup* g = isActiveAndEnabled() ? toggleGroup.Get() : nullptr;
    if (g && !g->isActiveAndEnabled()) g = nullptr;
    if (!value && g && !g->allowSwitchOff) {
        bool anotherOn = false;
        for (Toggle* t : g->Toggles()) anotherOn = anotherOn || (t != this && t->on);
        if (!anotherOn) return;  // the group keeps one on
    }
    on = value;
    // `on` is already stored here, so each toggle the group now switches off finds this one on and
    // passes the "another is on" check.
    if (on && g) g->NotifyToggleOn(this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = toggleGroup.Get(); old && isActiveAndEnabled()) old->Unregister(this);
    toggleGroup = newGroup;
    if (newGroup && isActiveAndEnabled()) newGroup->Register(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = toggleGroup.Get()) g->Register(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = toggleGroup.Get()) g->Unregister(this);
}

}  // namespace engine
