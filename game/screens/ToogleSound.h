#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// The sound switch: on means sound on, as it opens and as it is switched;
// the choice is saved as "Mute" for the next start.
class ToogleSound : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleOff;

    // The switch's new value: true turns the sound on.
    void OnToogleChange(bool _val);

    void Start() override;
};

}  // namespace game
