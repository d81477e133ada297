#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/levels/CarelessRun.h"
#include "content/levels/LevelData.h"
#include "content/models/Bodies.h"
#include "content/ship/ShipData.h"
#include "game/core/Constant.h"
#include "game/hunt/Player.h"

namespace content {

// Tells what is wrong with a level file, in sentences; none means fair.
// The layout half reads the data alone: rooms on the grid, each used once,
// not overlapping, every doorway meeting a neighbour's; no key spawn within
// the player's reach at the start; counts, colours, stations and task lists
// that hold together. The walking half builds the level's rooms in a world
// of its own and walks it on the navigation mesh: everything the player or
// the crew must reach is reachable from the player's spawn, the untouched
// crew reaches 100 % in a plausible time along its real paths, and a person
// can walk to every body lying from the start and sweep it before any
// crewmate's sight reaches it. Past the teaching levels, a careless
// player (CarelessRun) must not win on the crew's forecast.
class LevelChecker {
public:
    static constexpr float MIN_FULL_TIME = 40.0f;   // seconds: faster leaves no room to play
    static constexpr float MAX_FULL_TIME = 150.0f;  // slower is no threat
    static constexpr float ON_MESH = 0.8f;  // how far off the mesh a spot may lie
    // Tapping the broom and stepping up to the body, then the sweep itself.
    static constexpr float SWEEP_TIME = game::Player::TIME_BROOM + 0.6f;
    static constexpr float SWEEP_SPARE = 3.0f;  // seconds a person has beyond that
    // The crowd rounds corners and steps round others: it can be this far
    // ahead of the forecast, and this far off its path.
    static constexpr float CROWD_LEAD = 1.0f;
    static constexpr float CROWD_STRAY = 0.5f;
    // How near the forecast may bring a crewmate to a body before it sees it:
    // its sight, the body's own trigger and the stray.
    static constexpr float BODY_SIGHT =
        game::Constant::RADIUS_RADAR_LIGHT_ON + Bodies::BODY_TRIGGER_RADIUS + CROWD_STRAY;

    // Levels before this may fall to a careless player: they teach the kill.
    static constexpr int CARELESS_LOSES_FROM = 31;

    // The earliest the forecast may show the crew first seeing a body that
    // lies `walk` units along the mesh from the player's spawn.
    static float EarliestFairSighting(float walk);

    struct BodyTiming {
        float fair = 0.0f;          // EarliestFairSighting of its walk
        std::optional<float> seen;  // the crew's first sight of it, up to MAX_FULL_TIME
    };

    explicit LevelChecker(const ShipData& ship) : ship(ship) {}

    std::vector<std::string> CheckLayout(const LevelData& level) const;
    std::vector<std::string> CheckWalks(const LevelData& level) const;
    std::vector<std::string> Check(const LevelData& level) const;

    // A key at `spot` would be taken from the player's start without a step:
    // the reach sphere comes on with the start button.
    static bool WithinReachOfStart(const glm::vec3& spot, const glm::vec3& start);

    // The seconds to 100 % found by the last CheckWalks, for reports.
    std::optional<float> LastTimeToFull() const { return lastTimeToFull; }
    // Each body's times, by the last CheckWalks that got as far as the crew's paths.
    const std::vector<BodyTiming>& LastBodies() const { return lastBodies; }
    // How a careless player fared in the last CheckWalks that got as far as the crew's paths.
    const std::optional<CarelessRun::Outcome>& LastCareless() const { return lastCareless; }

private:
    const ShipData& ship;
    mutable std::optional<float> lastTimeToFull;
    mutable std::vector<BodyTiming> lastBodies;
    mutable std::optional<CarelessRun::Outcome> lastCareless;
};

}  // namespace content
