#pragma once
#include "game/hunt/ActionButton.h"

namespace game {

// The broom button over a body.
class ButtonBroom : public ActionButton {
public:
    ButtonBroom();

    // Its world-space canvas is drawn through the main camera.
    void Start() override;
};

}  // namespace game
