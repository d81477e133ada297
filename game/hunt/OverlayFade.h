#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace game {

// Eases a full-screen graphic in and out on unscaled time instead of cutting
// it: shown while `follow` is active (the lights-out flag the rules set) or
// while a pulse lasts (the report's red). The graphic's colour as built is
// its full look; only its alpha moves.
class OverlayFade : public engine::Component {
public:
    static constexpr float TIME_FADE = 0.35f;

    engine::Ref<engine::GameObject> follow;
    engine::Ref<engine::Graphic> graphic;
    float fadeTime = TIME_FADE;

    // Shown for `seconds`, then eased out.
    void Pulse(float seconds);
    // From 0 (hidden) to 1 (full), before easing.
    float Level() const { return level; }

    void Start() override;
    void Update() override;

private:
    void Paint();

    float fullAlpha = 1.0f;
    float level = 0.0f;
    float pulseLeft = 0.0f;
};

}  // namespace game
