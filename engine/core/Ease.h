#pragma once

namespace engine {

// Easing curves of tweens. OutQuad is the default: quick start, soft landing.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InCirc, OutCirc, InOutCirc,
    InExpo, OutExpo, InOutExpo,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased fraction for t in [0, 1] (clamped); 0 maps to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
