#pragma once
#include <array>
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
    // Bright, tellable-apart suit colours, each told from every floor of the
    // ship at a glance; no red, the killer's own (the level check refuses any
    // colour near it, or near a floor of the level).
    static constexpr std::array<glm::vec4, 11> CREW_COLOURS{{
        {0.13f, 0.35f, 0.93f, 1.0f},  // blue
        {0.10f, 0.62f, 0.22f, 1.0f},  // green
        {0.98f, 0.86f, 0.18f, 1.0f},  // yellow
        {0.99f, 0.55f, 0.10f, 1.0f},  // orange
        {0.55f, 0.25f, 0.80f, 1.0f},  // purple
        {0.20f, 0.85f, 0.90f, 1.0f},  // cyan
        {0.97f, 0.50f, 0.75f, 1.0f},  // pink
        {0.60f, 0.92f, 0.25f, 1.0f},  // lime
        {0.50f, 0.32f, 0.18f, 1.0f},  // brown
        {0.95f, 0.95f, 0.95f, 1.0f},  // white
        {0.25f, 0.25f, 0.30f, 1.0f},  // charcoal
    }};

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
