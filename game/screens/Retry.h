#pragma once
#include "engine/core/Component.h"
#include "game/core/IFlyEject.h"
#include "game/core/Link.h"

namespace game {

// The lose scenes' plain retry: the interstitial request, then the level
// again, once however often it is pressed.
class Retry : public engine::Component {
public:
    bool isClicked = false;
    Link<IFlyEject> flyE;

    void OnClick();
};

}  // namespace game
