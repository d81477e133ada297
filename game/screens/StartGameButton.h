#pragma once
#include "engine/core/Component.h"

namespace game {

// The level's start button: begins play on the hunt HUD or the bonus one.
class StartGameButton : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
