#pragma once
#include "engine/core/Component.h"

namespace game {

// The lose scenes' retry button: reloads the level once.
class Retry : public engine::Component {
public:
    bool isClicked = false;

    void OnClick();
};

}  // namespace game
