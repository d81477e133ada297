#pragma once
#include <string_view>

namespace game {

// The level's light switch, registered as GameManager::lightOff.
class ILightSwitch {
public:
    virtual ~ILightSwitch() = default;
    // Fires an animation trigger ("Off", "On") on the switch.
    virtual void SetTrigger(std::string_view trigger) = 0;
};

}  // namespace game
