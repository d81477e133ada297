/*
 * Keeps the list of member toggles and switches them through their own setters, so graphics and
 * handlers follow each change.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // Loops over a copy, since SetIsOn runs handlers that may enable or disable toggles and so
    // edit the list; the raised flag lets the last one go off.
    for (Toggle* t : std::vector<Toggle*>(toggles)) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles.begin(), toggles.end(), toggle) != toggles.end()) return;
    // A newcomer that is on while another is on joins switched off.
    if (toggle->isOn() && AnyTogglesOn()) toggle->SetIsOnWithoutNotify(false);
    toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* t : std::vector<Toggle*>(toggles))
        if (t != toggle && t->isOn()) t->SetIsOn(false);
}

}  // namespace engine
