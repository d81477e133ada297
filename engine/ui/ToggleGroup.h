#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, a toggle that
// is on cannot be switched off by itself.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // Switches every toggle off (running their handlers).
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return toggles; }

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Switches the others off.
    void NotifyToggleOn(Toggle* toggle);

    std::vector<Toggle*> toggles;  // enabled members; each leaves in its OnDisable
};

}  // namespace engine
