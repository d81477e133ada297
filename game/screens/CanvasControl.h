#pragma once
#include "engine/core/Component.h"
#include "game/core/IControlCanvas.h"

namespace game {

// The level's on-screen control canvas (the joystick's).
class CanvasControl : public engine::Component, public IControlCanvas {
public:
    static inline CanvasControl* Instance = nullptr;

    void Show();
    void Hide() override;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
