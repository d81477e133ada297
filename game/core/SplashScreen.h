#pragma once
#include "engine/core/Ref.h"
#include "game/core/LoadingBar.h"
#include "game/core/Singleton.h"

namespace game {

// The loading scene's screen: the bar that the game manager's start fills.
// What the scene loaded goes with it: every model and texture is freed as
// its last holder lets go, so leaving the scene needs no sweep of its own.
class SplashScreen : public Singleton<SplashScreen> {
public:
    engine::Ref<LoadingBar> sliderLoading;
};

}  // namespace game
