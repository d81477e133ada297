#pragma once
#include "game/hunt/ActionButton.h"

namespace game {

// The button over a vent; a tap runs every vent button that has a handler.
class ButtonVent : public ActionButton {
public:
    ButtonVent();
};

}  // namespace game
