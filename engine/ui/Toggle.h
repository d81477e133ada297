#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch; a click flips it. Its graphic (the check mark) shows
// while it is on. In a group, switching one on switches the others off, and
// the one that is on stays on unless the group allows switching off.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Runs onValueChanged when the value changes, as a click does.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return toggleGroup.Get(); }
    void SetGroup(ToggleGroup* newGroup);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override { SetIsOn(!on); }

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool on = true;
    Ref<ToggleGroup> toggleGroup;
};

}  // namespace engine
