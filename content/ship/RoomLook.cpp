/*
 * Builds a room's floor mesh, bakes soft shading into the vertex colours of floor and walls, and
 * measures how far a suit colour stands out from that floor. A pattern name becomes a list of flat
 * pieces, each piece a tile, and the tiles are merged with the slab before the edge shade is
 * multiplied in. The contrast measure relies on the same shade factors through FLOOR_DARKEST, so a
 * new factor on the tiles has to enter that constant as well.
 */
#include "content/ship/RoomLook.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "content/ship/ShipLight.h"
#include "content/ui/ColourDifference.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace {

using engine::MeshBuilder;

// Taken off each tile's full width and depth, so a tile keeps half of it, 0.06, clear on every
// side and neighbours stand 0.12 apart.
constexpr float TILE_GAP = 0.12f;
constexpr float TILE_HEIGHT = 0.04f;
// Height of a tile's centre: its top lies at -0.015 + 0.02 = 0.005, just above the slab's top, so
// the two faces never share a plane and flicker.
constexpr float TILE_LIFT = -0.015f;
constexpr float SLAB_SHADE = 0.8f;   // seen in the gaps
constexpr float CORNER_REACH = 2.5f;  // how far from a wall the floor darkens
constexpr float WALL_FOOT_SHADE = 0.75f;
constexpr int CONTRAST_STEPS = 8;

struct Piece {
    glm::vec2 centre;
    glm::vec2 size;
    bool second;  // in the pattern's second shade
};

// A grid of n × n tiles over a square of this side; `second` picks the shade.
template <typename Pick>
std::vector<Piece> Grid(float side, int n, Pick second) {
    std::vector<Piece> pieces;
    // Centres are spread evenly about 0: a side of 9.6 with n = 4 gives tiles of 2.4 centred at
    // -3.6, -1.2, 1.2 and 3.6.
    const float tile = side / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            pieces.push_back({{(static_cast<float>(i) - (n - 1) * 0.5f) * tile, (static_cast<float>(j) - (n - 1) * 0.5f) * tile},
                              {tile, tile}, second(i, j, n)});
    return pieces;
}

// Long boards along z, each in two lengths whose joints step from board to board.
std::vector<Piece> Planks(float side) {
    constexpr int BOARDS = 8;
    std::vector<Piece> pieces;
    const float width = side / BOARDS;
    for (int i = 0; i < BOARDS; ++i) {
        const float x = (static_cast<float>(i) - (BOARDS - 1) * 0.5f) * width;
        // The joint lies a sixth of the side off centre, alternately toward +z and -z. With a side
        // of 9.6 it falls at 1.6 or -1.6, so each board is cut into 6.4 and 3.2, and the long
        // piece changes ends from one board to the next.
        const float joint = side * (i % 2 ? -1.0f : 1.0f) / 6.0f;
        const float low = -side * 0.5f, high = side * 0.5f;
        // Board 0 has its low piece in the second shade, board 1 its high piece, board 2 neither,
        // and then the cycle repeats.
        pieces.push_back({{x, (low + joint) * 0.5f}, {width, joint - low}, i % 3 == 0});
        pieces.push_back({{x, (joint + high) * 0.5f}, {width, high - joint}, i % 3 == 1});
    }
    return pieces;
}

std::vector<Piece> Layout(const std::string& pattern, float side) {
    if (pattern == "Stripes") return Grid(side, 4, [](int, int j, int) { return j % 2 == 1; });
    if (pattern == "Frame")
        return Grid(side, 4, [](int i, int j, int n) { return i == 0 || j == 0 || i == n - 1 || j == n - 1; });
    // No piece takes the second shade here; the pattern comes from the gaps of a finer grid alone.
    if (pattern == "Plates") return Grid(side, 6, [](int, int, int) { return false; });
    if (pattern == "Planks") return Planks(side);
    return Grid(side, 4, [](int i, int j, int) { return (i + j) % 2 == 0; });
}

glm::vec4 Shade(const glm::vec4& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// 1 in the middle of the floor down to EDGE_SHADE at a wall, on each axis.
float EdgeShade(float along, float half) {
    // Halfway into the reach, 1.25 from the wall, the factor is 0.97. Beyond the inner square,
    // where the slab runs on under the walls, the distance is negative and smoothstep holds the
    // factor at EDGE_SHADE.
    const float fromWall = half - std::abs(along);
    const float t = glm::smoothstep(0.0f, CORNER_REACH, fromWall);
    return glm::mix(RoomLook::EDGE_SHADE, 1.0f, t);
}

}  // namespace

std::shared_ptr<engine::Mesh> RoomLook::Floor(const ShipData& ship, const RoomData& room) {
    // Seen from above only: the slab has no bottom, and the tiles, sunk into
    // it below their rounded rims, only their tops.
    const uint8_t seen = engine::BOX_ALL & ~engine::BOX_BOTTOM;
    std::vector<engine::MeshPart> parts{{MeshBuilder::Box({ship.roomSize, FLOOR_THICKNESS, ship.roomSize}, seen),
                                         MeshBuilder::Pose({0, -FLOOR_THICKNESS * 0.5f, 0}),
                                         Shade(room.floorColor, SLAB_SHADE)}};
    // The tiles cover only the floor between the walls: 10 - 2 * 0.2 = 9.6 with the default sizes.
    const float inner = ship.roomSize - ship.wallThickness * 2.0f;
    std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> tiles;  // one mesh a size
    for (const Piece& piece : Layout(room.floorPattern, inner)) {
        // Keyed by exact float size; sizes that differ by rounding only cost one more mesh.
        auto& tile = tiles[{piece.size.x, piece.size.y}];
        if (!tile) tile = MeshBuilder::RoundedBox({piece.size.x - TILE_GAP, TILE_HEIGHT, piece.size.y - TILE_GAP}, 0.03f, 1,
                                                   engine::BOX_TOP);
        parts.push_back({tile, MeshBuilder::Pose({piece.centre.x, TILE_LIFT, piece.centre.y}),
                         piece.second ? Shade(room.floorColor, PATTERN_SHADE) : room.floorColor});
    }
    auto floor = MeshBuilder::Merge(parts);
    const float half = inner * 0.5f;
    // Done after the merge because the shade depends on a vertex's place in the room, not in its
    // tile. The two axes multiply, which makes a corner darker than the middle of a wall.
    for (size_t i = 0; i < floor->positions.size(); ++i) {
        const glm::vec3& p = floor->positions[i];
        floor->colors[i] = Shade(floor->colors[i], EdgeShade(p.x, half) * EdgeShade(p.z, half));
    }
    floor->Changed();
    return floor;
}

// The factor runs from 0.75 at the floor through 0.875 at half height to 1 at wallHeight, which
// must not be zero. It multiplies the colours already there, so a second call on the same mesh
// would darken it again.
void RoomLook::ShadeWalls(engine::Mesh& walls, const ShipData& ship) {
    for (size_t i = 0; i < walls.positions.size(); ++i) {
        const float up = std::clamp(walls.positions[i].y / ship.wallHeight, 0.0f, 1.0f);
        walls.colors[i] = Shade(walls.colors[i], glm::mix(WALL_FOOT_SHADE, 1.0f, up));
    }
    walls.Changed();
}

// Tries nine evenly spaced floor shades from FLOOR_DARKEST, about 0.83, up to 1 and keeps the
// smallest difference. Checking the two ends alone could miss a suit whose brightness falls
// between them. The darker slab in the gaps is not counted.
float RoomLook::SuitContrast(const glm::vec4& suit, const RoomData& room) {
    const glm::vec3 seen = ShipLight::FaceUp(glm::vec3(suit));
    float least = 1e9f;
    for (int step = 0; step <= CONTRAST_STEPS; ++step) {
        const float shade = glm::mix(FLOOR_DARKEST, 1.0f, static_cast<float>(step) / CONTRAST_STEPS);
        least = std::min(least, ui::ColourDifference::Between(seen, ShipLight::FaceUp(glm::vec3(room.floorColor) * shade)));
    }
    return least;
}

}  // namespace content
