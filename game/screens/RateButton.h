#pragma once
#include "engine/core/Component.h"

namespace game {

// Sends the player to the game's store page, which counts as rated.
class RateButton : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
