#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/LoadingBar.h"

namespace game {

// The boot scene's splash: fills its bar to 0.3 while "Splash" loads.
class Splash_1 : public engine::Component {
public:
    engine::Ref<LoadingBar> slider;

    void Start() override;
    void LoadGame();

private:
    engine::Routine LoadSplash();
};

}  // namespace game
