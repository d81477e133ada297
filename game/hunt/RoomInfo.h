#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace game {

// One room a level uses: which of the ship's room objects, and where it goes.
struct RoomInfo {
    int32_t index = 0;
    glm::vec3 pos{0.0f};
    glm::vec3 rotate{0.0f};  // Euler degrees
    glm::vec3 scalse{1.0f};
};

}  // namespace game
