#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"

namespace content {

// Tells what is wrong with a level file, in sentences; none means fair.
// The layout half reads the data alone: rooms on the grid, each used once,
// not overlapping, every doorway meeting a neighbour's; no key spawn within
// the player's reach at the start; counts, colours, stations and task lists
// that hold together. The walking half builds the level's rooms in a world
// of its own and walks it on the navigation mesh: everything the player or
// the crew must reach is reachable from the player's spawn, the untouched
// crew reaches 100 % in a plausible time along its real paths, and no body
// lies where the crew sees it at once.
class LevelChecker {
public:
    static constexpr float MIN_FULL_TIME = 40.0f;   // seconds: faster leaves no room to play
    static constexpr float MAX_FULL_TIME = 150.0f;  // slower is no threat
    static constexpr float BODY_SEEN_EARLIEST = 10.0f;
    static constexpr float ON_MESH = 0.8f;  // how far off the mesh a spot may lie

    explicit LevelChecker(const ShipData& ship) : ship(ship) {}

    std::vector<std::string> CheckLayout(const LevelData& level) const;
    std::vector<std::string> CheckWalks(const LevelData& level) const;
    std::vector<std::string> Check(const LevelData& level) const;

    // A key at `spot` would be taken from the player's start without a step:
    // the reach sphere comes on with the start button.
    static bool WithinReachOfStart(const glm::vec3& spot, const glm::vec3& start);

    // The seconds to 100 % found by the last CheckWalks, for reports.
    std::optional<float> LastTimeToFull() const { return lastTimeToFull; }

private:
    const ShipData& ship;
    mutable std::optional<float> lastTimeToFull;
};

}  // namespace content
