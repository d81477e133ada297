#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/GlmJson.h"
#include "content/levels/RoomInfoJson.h"
#include "engine/services/Json.h"

namespace content {

struct ShipData;

// A task station a level uses, with the level's own tuning.
struct StationInfo {
    int32_t room = 0;     // index into the level's listRoom
    int32_t station = 0;  // index into that room piece's tasks
    float timeToDone = 3.0f;
    float percent = 0.05f;
};

struct SpawnInfo {
    glm::vec3 pos{0.0f};
    glm::vec3 rotate{0.0f};
};

struct CrewmateInfo {
    glm::vec3 pos{0.0f};
    glm::vec3 rotate{0.0f};
    float moveSpeed = 2.5f;
    float stoppingDistance = 0.5f;
    std::vector<int32_t> listTask;  // indices into the level's stations, in visiting order
};

// A body lying in the level from the start.
struct BodyInfo {
    glm::vec3 pos{0.0f};
    glm::vec3 rotate{0.0f};
    glm::vec4 color{1.0f};
};

// Everything one hunt level places: data/levels/level_NN.json.
struct LevelData {
    int32_t level = 1;
    uint32_t seed = 0;
    int32_t numCrewmate = 0;
    int32_t bonusMoney = 0;
    bool hasLightOff = true;
    std::vector<glm::vec4> colorCrewmates;
    std::vector<game::RoomInfo> listRoom;
    SpawnInfo player;
    std::vector<StationInfo> stations;
    std::vector<CrewmateInfo> crewmates;
    std::vector<BodyInfo> bodies;

    // The file of a level, parsed; none with *problem saying why not
    // ("field: problem", or what is wrong with the file itself).
    static std::optional<LevelData> Load(int level, std::string* problem = nullptr);
    // What keeps the level numbered `number` from being played on this ship
    // (it could not start, or never end), as "field: problem"; empty when
    // it can be played. Far less than the level checker asks of a fair
    // level: only that the file holds together.
    std::string Unplayable(int number, const ShipData& ship) const;
};

STOWAWAY_JSON_RECORD(StationInfo, room, station, timeToDone, percent)
STOWAWAY_JSON_RECORD(SpawnInfo, pos, rotate)
STOWAWAY_JSON_RECORD(CrewmateInfo, pos, rotate, moveSpeed, stoppingDistance, listTask)
STOWAWAY_JSON_RECORD(BodyInfo, pos, rotate, color)
STOWAWAY_JSON_RECORD(LevelData, level, seed, numCrewmate, bonusMoney, hasLightOff,
                     colorCrewmates, listRoom, player, stations, crewmates, bodies)

}  // namespace content
