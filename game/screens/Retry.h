#pragma once
#include "engine/core/Component.h"
#include "game/core/IFlyEject.h"
#include "game/core/Link.h"

namespace game {

// A plain retry, the lose scenes' and the pause screen's: the interstitial
// request, then the level again, once however often it is pressed.
class Retry : public engine::Component {
public:
    bool isClicked = false;
    Link<IFlyEject> flyE;

    void OnClick();
};

}  // namespace game
