#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/GlmJson.h"
#include "engine/services/Json.h"

namespace content {

// The ship's room pieces as shipped in data/ship.json. Positions are local to
// the room: the floor is the square [-size/2, size/2] on x and z with its top
// at y = 0. Sides are numbered clockwise seen from above: 0 = +z, 1 = +x,
// 2 = -z, 3 = -x.

struct VentData {
    glm::vec3 pos{0.0f};
    std::vector<int32_t> ventNeighbour;  // indices into the room's vents
};

struct TaskStationData {
    std::string kind;  // console look: "Wires", "Screen", "Valve", ...
    glm::vec3 pos{0.0f};  // the spot the crewmate stands on, on the floor
    float rotate = 0.0f;  // yaw; the console stands in front, along its +z
    float timeToDone = 3.0f;
    float percent = 0.05f;
};

struct LightSwitchData {
    glm::vec3 pos{0.0f};
    float rotate = 0.0f;
};

// Furniture: a solid box the crew walks around.
struct PropData {
    std::string kind;
    glm::vec3 pos{0.0f};
    glm::vec3 size{1.0f};
    float rotate = 0.0f;
};

struct RoomData {
    std::string name;
    std::vector<int32_t> openings;  // sides with a doorway
    std::vector<int32_t> doors;     // sides whose doorway holds a door
    glm::vec4 floorColor{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 wallColor{0.8f, 0.8f, 0.8f, 1.0f};
    std::string floorPattern = "Tiles";  // see RoomLook
    std::vector<VentData> vents;
    std::vector<TaskStationData> tasks;
    std::vector<glm::vec3> keySpawns;
    std::vector<LightSwitchData> lightSwitch;  // none or one
    std::vector<PropData> props;
};

struct ShipData {
    float roomSize = 10.0f;
    float wallHeight = 2.5f;
    float wallThickness = 0.2f;
    float doorWidth = 2.4f;
    std::vector<RoomData> rooms;

    // data/ship.json, or nullopt when it is missing, malformed or does not
    // hold together; *problem then says why ("field: problem", or what is
    // wrong with the file itself).
    static std::optional<ShipData> Load(std::string* problem = nullptr);
    // What keeps the ship from being built and walked, as "field: problem";
    // empty when nothing does.
    std::string Unusable() const;
};

STOWAWAY_JSON_RECORD(VentData, pos, ventNeighbour)
STOWAWAY_JSON_RECORD(TaskStationData, kind, pos, rotate, timeToDone, percent)
STOWAWAY_JSON_RECORD(LightSwitchData, pos, rotate)
STOWAWAY_JSON_RECORD(PropData, kind, pos, size, rotate)
STOWAWAY_JSON_RECORD(RoomData, name, openings, doors, floorColor, wallColor, floorPattern, vents, tasks,
                     keySpawns, lightSwitch, props)
STOWAWAY_JSON_RECORD(ShipData, roomSize, wallHeight, wallThickness, doorWidth, rooms)

}  // namespace content
