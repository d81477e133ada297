/*
 * Carries a sampled mesh point and its distance from the query.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
