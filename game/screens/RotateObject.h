#pragma once
#include "engine/core/Component.h"

namespace game {

// A decoration that spins about its own z axis at `speed` degrees per
// second, alike at any frame rate.
class RotateObject : public engine::Component {
public:
    float speed = -120.0f;

    void Update() override;
};

}  // namespace game
