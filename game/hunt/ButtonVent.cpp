/*
 * Accepts a hit on any collider with the vent button's tag.
 */
#include "game/hunt/ButtonVent.h"

#include "game/core/Constant.h"

namespace game {

ButtonVent::ButtonVent() : ActionButton(Constant::TAG_BUTTON_VENT, /*mustHitSelf=*/false) {}

}  // namespace game
