#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Button;
}

namespace game {

// The controller of both lose scenes: the medium-rectangle ad on entry, and
// the choice of retry. From the third loss in a row a retry paid by a video
// (the level again with its lights off) is offered first; the plain retry
// follows a few seconds later, or at once when no video is ready, so there
// is always a way on without ads.
class EjectScene : public engine::Component, public IRequiredRefs {
public:
    // Losses in a row after which the rewarded retry is offered.
    static constexpr int32_t LOSSES_BEFORE_REWARD = 2;
    static constexpr float PLAIN_RETRY_DELAY = 3.0f;

    engine::Ref<engine::GameObject> normalRetry;
    engine::Ref<engine::GameObject> groupRetryReward;
    engine::Ref<engine::Button> rewardButton;

    void OnClickRetryReward();
    void ShowNormalRetry();

    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
};

}  // namespace game
