#include "content/levels/LevelCurve.h"

#include <algorithm>
#include <cmath>

#include "game/core/Constant.h"

namespace content {

namespace {

// Last level of each room count; later levels use five rooms.
constexpr int LAST_LEVEL_OF_ROOMS[] = {2, 10, 22, 37};
constexpr int MAX_CREWMATES = 9;
constexpr int MAX_CREWMATES_WITH_BODY = 5;
// By then the crew walks so fast that more than three leave a person no lone
// crewmate after the sweep (four still lost level 86 on every seed).
constexpr int FIRST_FAST_BODY_LEVEL = 80;
constexpr int MAX_CREWMATES_WITH_FAST_BODY = 3;

// Levels 1 to 5 teach one idea each, on top of the ones before:
//   1  one crewmate in one room: walk up to it and tap the knife;
//   2  two crewmates who part ways: kill one where the other cannot see the body;
//   3  a second room: the two part ways through a doorway, so follow one in;
//   4  a third crewmate: two may work side by side, so wait for one to stray;
//   5  the clock: the crew's tasks fill the bar in about 75 s, so do not dawdle.
// The gun's reach waits for LEVEL_UNLOCK_WEAPON, bodies and the broom for
// LEVEL_UNLOCK_BROOM.
constexpr int LAST_LEVEL_APART = 3;
constexpr int LEVEL_OF_THE_CLOCK = 5;
constexpr float CLOCK_FULL_TIME = 75.0f;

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
    curve.crewmates = level == 1 ? 1 : level <= LAST_LEVEL_APART ? 2 : std::min(MAX_CREWMATES, 3 + (level - 3) / 10);
    curve.partWays = level <= LAST_LEVEL_APART;

    curve.speedMin = 2.0f + 1.0f * f;
    curve.speedMax = curve.speedMin + 0.4f;
    curve.taskTimeScale = 1.0f - 0.3f * f;
    curve.fullTime = level == LEVEL_OF_THE_CLOCK ? CLOCK_FULL_TIME : 112.0f - 48.0f * f;
    curve.bonusMoney = 5 * static_cast<int>(std::lround((20 + 2 * level) / 5.0));

    // A few late levels go without the switch, so darkness stays a treat.
    curve.hasLightOff = !(level >= game::Constant::LEVEL_UNLOCK_LIGHT_OFF && level % 13 == 0);
    curve.offersLightSwitch = level >= game::Constant::LEVEL_UNLOCK_LIGHT_OFF && curve.hasLightOff;
    // A body lies in wait only where the broom can sweep it. Its sweep takes
    // the first seconds, and a crowd would leave a person no lone crewmate
    // after: such a level keeps its crew small.
    curve.body = level >= game::Constant::LEVEL_UNLOCK_BROOM && level % 6 == 2;
    if (curve.body)
        curve.crewmates =
            std::min(curve.crewmates, level >= FIRST_FAST_BODY_LEVEL ? MAX_CREWMATES_WITH_FAST_BODY : MAX_CREWMATES_WITH_BODY);
    return curve;
}

}  // namespace content
