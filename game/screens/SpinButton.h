#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The start screen's way to the lucky wheel; under it, whether today's
// free spin is still there or how long until the next one.
class SpinButton : public engine::Component {
public:
    engine::Ref<engine::Text> txtState;

    void Update() override;
    void OnClick();
};

}  // namespace game
