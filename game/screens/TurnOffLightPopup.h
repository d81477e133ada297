#pragma once
#include "game/screens/UnlockPopup.h"

namespace game {

// Tells of the light switch on the first level from LEVEL_UNLOCK_LIGHT_OFF on.
class TurnOffLightPopup : public UnlockPopup {
public:
    TurnOffLightPopup();
};

}  // namespace game
