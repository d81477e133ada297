/*
 * Accepts a hit on any collider with the light button's tag.
 */
#include "game/hunt/ButtonLightOff.h"

#include "game/core/Constant.h"

namespace game {

ButtonLightOff::ButtonLightOff() : ActionButton(Constant::TAG_BUTTON_LIGHT_OFF, /*mustHitSelf=*/false) {}

}  // namespace game
