#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "content/ship/ShipData.h"

namespace engine {
class Mesh;
}

namespace content {

// How a room's floor and walls look: the floor's pattern (RoomData::floorPattern:
// "Tiles", "Stripes", "Frame", "Plates" or "Planks"; anything else reads as
// "Tiles"), and the soft shade baked into the vertex colours, darker toward
// the walls, the corners and the foot of a wall, so depth costs no pixel work.
class RoomLook {
public:
    static constexpr float FLOOR_THICKNESS = 0.2f;
    // The darkest a floor's colour is multiplied by where anyone can stand
    // (a pattern's second shade in a corner); the lightest is 1.
    static constexpr float PATTERN_SHADE = 0.94f;
    static constexpr float EDGE_SHADE = 0.94f;  // along a wall; twice over in a corner
    static constexpr float FLOOR_DARKEST = PATTERN_SHADE * EDGE_SHADE * EDGE_SHADE;
    // Two colours this far apart in CIEDE2000 are told apart at a glance: ten
    // is where patches side by side differ at a glance, and a figure is small,
    // moves and turns its shaded side, so it gets twice that.
    static constexpr float MIN_SUIT_CONTRAST = 20.0f;

    // The floor slab with its pattern on top, its top at y = 0.
    static std::shared_ptr<engine::Mesh> Floor(const ShipData& ship, const RoomData& room);
    // Darkens a room's merged wall mesh toward the floor.
    static void ShadeWalls(engine::Mesh& walls, const ShipData& ship);
    // How far a suit of this colour stands from the room's floor, at the
    // floor's nearest shade, both lit by the hunt's daylight (CIEDE2000).
    static float SuitContrast(const glm::vec4& suit, const RoomData& room);
};

}  // namespace content
