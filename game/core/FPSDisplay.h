#pragma once
#include "engine/core/Component.h"

namespace game {

// The --fps overlay: this frame's rate, a whole number, at the top-left.
class FPSDisplay : public engine::Component {
public:
    float fps = 0.0f;

    void Update() override;
    // The label, asked for once the frame's updates have run.
    void LateUpdate() override;
};

}  // namespace game
