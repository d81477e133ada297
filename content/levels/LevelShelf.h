#pragma once
#include <map>
#include <optional>

#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"

namespace content {

// The shipped level files, each read and checked against the ship only when
// it is first asked for: a run plays one level or a few, not all of them.
class LevelShelf {
public:
    // The level, or none when its file (or the ship) cannot be played; the
    // first ask for such a level logs one error line naming the problem.
    const LevelData* Level(int number);

private:
    const ShipData* Ship();

    std::optional<std::optional<ShipData>> ship;
    std::map<int, std::optional<LevelData>> levels;
};

}  // namespace content
