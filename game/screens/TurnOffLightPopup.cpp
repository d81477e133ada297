/*
 * Supplies the shared unlock note with its key and level.
 */
#include "game/screens/TurnOffLightPopup.h"

#include "game/core/Constant.h"

namespace game {

TurnOffLightPopup::TurnOffLightPopup() : UnlockPopup("LightOff", Constant::LEVEL_UNLOCK_LIGHT_OFF) {}

}  // namespace game
