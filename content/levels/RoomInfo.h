#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "content/data/GlmJson.h"
#include "engine/services/Json.h"

namespace content {

// One room of a level: which piece of the ship, and where it goes.
struct RoomInfo {
    int32_t index = 0;  // into the ship's room list
    glm::vec3 pos{0.0f};
    glm::vec3 rotate{0.0f};  // Euler degrees
    glm::vec3 scalse{1.0f};
};

STOWAWAY_JSON_RECORD(RoomInfo, index, pos, rotate, scalse)

}  // namespace content
