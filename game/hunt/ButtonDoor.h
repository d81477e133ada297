#pragma once
#include "game/hunt/ActionButton.h"

namespace game {

// The button over a door's switch.
class ButtonDoor : public ActionButton {
public:
    ButtonDoor();
};

}  // namespace game
