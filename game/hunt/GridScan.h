#pragma once
#include "engine/core/Component.h"

namespace game {

// A scanner grid sliding back and forth for ever (decoration).
class GridScan : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
