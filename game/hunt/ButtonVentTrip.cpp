#include "game/hunt/ButtonVentTrip.h"

namespace game {

ButtonVentTrip::ButtonVentTrip() : ActionButton(TAG, /*mustHitSelf=*/true) {}

}  // namespace game
