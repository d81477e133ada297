#pragma once
#include "game/hunt/ActionButton.h"

namespace game {

// The broom button over a body.
class ButtonBroom : public ActionButton {
public:
    ButtonBroom();
};

}  // namespace game
