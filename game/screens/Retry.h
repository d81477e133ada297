#pragma once
#include "engine/core/Component.h"

namespace game {

// A retry button, the lose scenes' and the pause screen's: reloads the level once.
class Retry : public engine::Component {
public:
    bool isClicked = false;

    void OnClick();
};

}  // namespace game
