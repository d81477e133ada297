#pragma once
#include "engine/core/Component.h"

namespace game {

// The progress of a loading bar, 0 to 1. The boot and splash scenes carry
// one; their widgets show it.
class LoadingBar : public engine::Component {
public:
    float value = 0.0f;
};

}  // namespace game
