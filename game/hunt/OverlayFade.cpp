/*
 * Moves a linear level up or down a little each frame and paints the graphic's alpha from its
 * eased value.
 */
#include "game/hunt/OverlayFade.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace game {

void OverlayFade::Start() {
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    if (graphic) fullAlpha = graphic->color.a;
    Paint();
}

// Pulses do not add up: 0.5 seconds asked with 0.8 left stays 0.8.
void OverlayFade::Pulse(float seconds) { pulseLeft = std::max(pulseLeft, seconds); }

void OverlayFade::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    // Read before the countdown, so even a pulse shorter than a frame gets one step.
    const bool shown = (follow && follow->activeSelf()) || pulseLeft > 0.0f;
    pulseLeft = std::max(pulseLeft - dt, 0.0f);
    const float step = fadeTime > 0.0f ? dt / fadeTime : 1.0f;
    level = std::clamp(level + (shown ? step : -step), 0.0f, 1.0f);
    Paint();
}

void OverlayFade::Paint() {
    if (!graphic) return;
    graphic->color.a = fullAlpha * engine::EaseValue(engine::Ease::InOutSine, level);
    graphic->SetEnabled(level > 0.0f);
}

}  // namespace game
