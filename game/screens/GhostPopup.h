#pragma once
#include "game/screens/UnlockPopup.h"

namespace game {

// Tells of ghosts on the first level from LEVEL_UNLOCK_GHOST on.
class GhostPopup : public UnlockPopup {
public:
    GhostPopup();
};

}  // namespace game
