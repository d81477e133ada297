#pragma once
#include "engine/core/Component.h"

namespace game {

// The shop's button on the level HUD.
class ShopButton : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
