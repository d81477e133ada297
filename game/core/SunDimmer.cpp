/*
 * Moves a linear level between 0 and 1 each frame and eases it into the light's intensity.
 */
#include "game/core/SunDimmer.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace game {

void SunDimmer::Awake() {
    light = GetComponent<engine::Light>();
    if (light) fullIntensity = light->intensity;
}

void SunDimmer::Dim(bool _lit) {
    lit = _lit;
    // Needed here because Apply only switches the light off.
    if (lit && light) light->SetEnabled(true);
    Apply();
}

void SunDimmer::Update() {
    const float step = engine::Time::unscaledDeltaTime / TIME_FADE;
    // Stepping from the current level lets a fade reversed midway turn back without a jump.
    level = std::clamp(level + (lit ? step : -step), 0.0f, 1.0f);
    Apply();
}

void SunDimmer::Apply() {
    if (!light) return;
    light->intensity = fullIntensity * engine::EaseValue(engine::Ease::InOutSine, level);
    if (!lit && level <= 0.0f) light->SetEnabled(false);
}

}  // namespace game
