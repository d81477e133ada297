#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A label that shows the level being played, or that the bonus level is.
class LblLevel : public engine::Component {
public:
    engine::Ref<engine::Text> lblLevel;

    void Start() override;
};

}  // namespace game
