#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/LoadingBar.h"

namespace game {

// The boot scene's splash: fills its bar to BAR_SHARE while "Splash" loads.
class Splash_1 : public engine::Component {
public:
    // The part of the loading bar that the boot splash fills; the loading
    // scene's bar starts there and the game manager's start fills the rest.
    static constexpr float BAR_SHARE = 0.3f;

    engine::Ref<LoadingBar> slider;

    void Start() override;
    void LoadGame();

private:
    engine::Routine LoadSplash();
};

}  // namespace game
