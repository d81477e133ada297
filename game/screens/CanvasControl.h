#pragma once
#include "game/core/IControlCanvas.h"
#include "game/core/Singleton.h"

namespace game {

// The level's on-screen control canvas (the joystick's).
class CanvasControl : public Singleton<CanvasControl>, public IControlCanvas {
public:
    void Show();
    void Hide() override;
};

}  // namespace game
