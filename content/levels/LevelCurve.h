#pragma once

namespace content {

// How hard hunt level N is: the numbers the generator builds the level from.
struct LevelCurve {
    int rooms = 1;
    int crewmates = 2;
    float speedMin = 2.0f;  // crew walking speed, units per second
    float speedMax = 2.4f;
    float taskTimeScale = 1.0f;  // on the stations' working times
    float fullTime = 110.0f;     // seconds an untouched crew should need for 100 %
    int bonusMoney = 20;
    bool hasLightOff = true;
    bool offersLightSwitch = false;  // a switch room is placed
    bool body = false;               // a body lies there from the start
    bool partWays = false;           // no crewmate works within another's sight

    static LevelCurve For(int level);
};

}  // namespace content
