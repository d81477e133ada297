#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// The sound toggle. Its switch is on while the sound is off, both when it
// first shows the saved choice and when the player flips it; the choice is
// saved under Constant::KEY_MUTE and applied to the listener at once.
class ToogleSound : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleOff;

    // The switch's new value: true turns the sound off.
    void OnToogleChange(bool _val);

    void Start() override;
};

}  // namespace game
