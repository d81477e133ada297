/*
 * Sets up the shared unlock popup with the ghost's name and level.
 */
#include "game/screens/GhostPopup.h"

#include "game/core/Constant.h"

namespace game {

GhostPopup::GhostPopup() : UnlockPopup("Ghost", Constant::LEVEL_UNLOCK_GHOST) {}

}  // namespace game
