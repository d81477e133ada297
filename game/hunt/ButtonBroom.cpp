#include "game/hunt/ButtonBroom.h"

#include "game/core/Constant.h"

namespace game {

ButtonBroom::ButtonBroom() : ActionButton(Constant::TAG_BUTTON_BROOM, /*mustHitSelf=*/true) {}

}  // namespace game
