#pragma once
#include <glm/glm.hpp>

namespace engine {

// A half-line; the direction need not be normalised.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
