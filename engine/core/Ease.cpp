/*
 * Turns a tween's progress into an eased fraction by passing the clamped value to the glm function
 * for the chosen curve. In-out bounce is the exception: it is joined here from the in and out
 * curves.
 */
#include "engine/core/Ease.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float EaseValue(Ease ease, float t) {
    // glm asserts its argument lies in [0, 1].
    const float a = std::clamp(t, 0.0f, 1.0f);
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a curve that was added to the enum but not here.
    switch (ease) {
        case Ease::Linear: return glm::linearInterpolation(a);
        case Ease::InQuad: return glm::quadraticEaseIn(a);
        case Ease::OutQuad: return glm::quadraticEaseOut(a);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(a);
        case Ease::InCubic: return glm::cubicEaseIn(a);
        case Ease::OutCubic: return glm::cubicEaseOut(a);
        case Ease::InOutCubic: return glm::cubicEaseInOut(a);
        case Ease::InQuart: return glm::quarticEaseIn(a);
        case Ease::OutQuart: return glm::quarticEaseOut(a);
        case Ease::InOutQuart: return glm::quarticEaseInOut(a);
        case Ease::InQuint: return glm::quinticEaseIn(a);
        case Ease::OutQuint: return glm::quinticEaseOut(a);
        case Ease::InOutQuint: return glm::quinticEaseInOut(a);
        case Ease::InSine: return glm::sineEaseIn(a);
        case Ease::OutSine: return glm::sineEaseOut(a);
        case Ease::InOutSine: return glm::sineEaseInOut(a);
        case Ease::InCirc: return glm::circularEaseIn(a);
        case Ease::OutCirc: return glm::circularEaseOut(a);
        case Ease::InOutCirc: return glm::circularEaseInOut(a);
        case Ease::InExpo: return glm::exponentialEaseIn(a);
        case Ease::OutExpo: return glm::exponentialEaseOut(a);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(a);
        // Only the input is clamped. The elastic curves here and the back curves below swing
        // outside [0, 1] on the way, so the result is not a bounded fraction.
        case Ease::InElastic: return glm::elasticEaseIn(a);
        case Ease::OutElastic: return glm::elasticEaseOut(a);
        case Ease::InOutElastic: return glm::elasticEaseInOut(a);
        case Ease::InBack: return glm::backEaseIn(a);
        case Ease::OutBack: return glm::backEaseOut(a);
        case Ease::InOutBack: return glm::backEaseInOut(a);
        case Ease::InBounce: return glm::bounceEaseIn(a);
        case Ease::OutBounce: return glm::bounceEaseOut(a);
        // At a = 0.25 this gives 0.5 * bounceEaseIn(0.5), at a = 0.75 it gives 0.5 + 0.5 *
        // bounceEaseOut(0.5). At a = 0.5 the second half starts from argument 0, so the two meet
        // at 0.5.
        case Ease::InOutBounce:
            // Built from the halves: glm's own bounceEaseInOut starts at 0.5.
            return a < 0.5f ? 0.5f * glm::bounceEaseIn(2.0f * a)
                            : 0.5f + 0.5f * glm::bounceEaseOut(2.0f * a - 1.0f);
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; it eases
    // linearly.
    return a;
}

}  // namespace engine
