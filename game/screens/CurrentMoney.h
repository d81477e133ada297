#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A label that follows the player's money, a tenth of a second behind at most.
class CurrentMoney : public engine::Component {
public:
    engine::Ref<engine::Text> txtCurrentMoney;
    float timeSinceLastCalled = 0.0f;
    float delay = 0.1f;

    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace game
