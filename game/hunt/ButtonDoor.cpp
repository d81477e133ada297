/*
 * Accepts a hit on any collider with the door button's tag.
 */
#include "game/hunt/ButtonDoor.h"

#include "game/core/Constant.h"

namespace game {

ButtonDoor::ButtonDoor() : ActionButton(Constant::TAG_BUTTON_DOOR, /*mustHitSelf=*/false) {}

}  // namespace game
