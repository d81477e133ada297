#pragma once
#include "game/hunt/ActionButton.h"

namespace game {

// The button over the light switch.
class ButtonLightOff : public ActionButton {
public:
    ButtonLightOff();
};

}  // namespace game
