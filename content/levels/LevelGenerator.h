#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"

namespace content {

// Writes a hunt level from a seed and the difficulty curve: rooms as a small
// tree on the ship's grid whose doorways all meet, the crew with stations of
// its own and task lists long enough to keep working, and task shares tuned
// so an untouched crew reaches 100 % at the curve's time. Same seed, same
// level, on every machine (no library distributions).
class LevelGenerator {
public:
    static constexpr uint32_t DEFAULT_SEED = 90210;

    explicit LevelGenerator(const ShipData& ship) : ship(ship) {}

    static uint32_t LevelSeed(uint32_t baseSeed, int level);
    // nullopt when the ship has no pieces that fit the curve.
    std::optional<LevelData> Generate(int level, uint32_t seed) const;

    // The doorway-to-doorway path the generator assumes a crewmate walks
    // between two points of a level; the level check measures the real one.
    static std::vector<glm::vec3> EstimatePath(const ShipData& ship, const LevelData& level,
                                               const glm::vec3& from, const glm::vec3& to);
    // Those paths' lengths for every leg of every crewmate's task list.
    static std::vector<std::vector<float>> EstimateLegLengths(const ShipData& ship, const LevelData& level);

private:
    const ShipData& ship;
};

}  // namespace content
