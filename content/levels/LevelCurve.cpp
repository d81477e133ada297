#include "content/levels/LevelCurve.h"

#include <algorithm>
#include <cmath>

#include "game/core/Constant.h"

namespace content {

namespace {

// Last level of each room count; later levels use five rooms.
constexpr int LAST_LEVEL_OF_ROOMS[] = {2, 10, 22, 37};
constexpr int MAX_CREWMATES = 9;

}  // namespace

LevelCurve LevelCurve::For(int level) {
    LevelCurve curve;
    const float f = std::clamp((level - 1) / float(game::Constant::MAX_LEVEL - 1), 0.0f, 1.0f);

    curve.rooms = 5;
    for (int i = 0; i < 4; ++i)
        if (level <= LAST_LEVEL_OF_ROOMS[i]) {
            curve.rooms = i + 1;
            break;
        }
    curve.crewmates = level <= 2 ? 2 : level <= 6 ? 3 : std::min(MAX_CREWMATES, 3 + (level - 3) / 10);

    curve.speedMin = 2.0f + 1.0f * f;
    curve.speedMax = curve.speedMin + 0.4f;
    curve.taskTimeScale = 1.0f - 0.3f * f;
    curve.fullTime = 112.0f - 48.0f * f;
    curve.bonusMoney = 5 * static_cast<int>(std::lround((20 + 2 * level) / 5.0));

    // A few late levels go without the switch, so darkness stays a treat.
    curve.hasLightOff = !(level >= game::Constant::LEVEL_UNLOCK_LIGHT_OFF && level % 13 == 0);
    curve.offersLightSwitch = level >= game::Constant::LEVEL_UNLOCK_LIGHT_OFF && curve.hasLightOff;
    // A body lies in wait only where the broom can sweep it.
    curve.body = level >= game::Constant::LEVEL_UNLOCK_BROOM && level % 6 == 2;
    return curve;
}

}  // namespace content
