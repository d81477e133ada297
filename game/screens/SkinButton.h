#pragma once
#include "engine/core/Component.h"

namespace game {

// Opens the item shop from the level HUD.
class SkinButton : public engine::Component {
public:
    void OnClick();
};

}  // namespace game
