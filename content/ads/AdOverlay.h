#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {
class LocalAdService;
}

namespace content {

// What the local ad service shows on screen, drawn by the game itself: the
// rewarded video as a full-screen overlay (a moving card in the game's look,
// a countdown, a close control that forfeits the reward) and the medium
// rectangle as a 300 x 250 pixel placeholder at the bottom centre while it
// is shown. It follows the service's state each frame.
class AdOverlay : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 1000;
    // The medium rectangle's size in pixels, as the ad format defines it.
    static constexpr float MREC_WIDTH = 300.0f;
    static constexpr float MREC_HEIGHT = 250.0f;

    engine::Ref<game::LocalAdService> service;
    engine::Ref<engine::GameObject> video;
    engine::Ref<engine::Transform> card;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::GameObject> mrec;

    static AdOverlay* Build(engine::Transform* parent, game::LocalAdService& service);

    void Update() override;

private:
    void ShowVideo(float time);

    int secondsShown = -1;
};

}  // namespace content
