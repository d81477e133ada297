#pragma once
#include <glm/glm.hpp>

namespace engine {

// One input box of a navigation mesh build, in world space through toWorld.
struct NavMeshBox {
    glm::mat4 toWorld{1.0f};
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool walkable = true;  // a floor; otherwise a blocking obstacle

    bool operator==(const NavMeshBox&) const = default;
};

}  // namespace engine
