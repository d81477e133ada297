#include "engine/ui/UiPlacement.h"

#include <cmath>
#include <limits>

namespace engine {

glm::vec2 UiPlacement::FromScreen(glm::vec2 screen) const {
    // Only the plane z = 0 matters: the 2D affine part of the matrix.
    const glm::mat2 linear{glm::vec2(matrix[0]), glm::vec2(matrix[1])};
    if (std::abs(glm::determinant(linear)) < 1e-12f) return glm::vec2(std::numeric_limits<float>::quiet_NaN());
    return glm::inverse(linear) * (screen - glm::vec2(matrix[3]));
}

bool UiPlacement::ContainsScreenPoint(glm::vec2 screen) const {
    const glm::vec2 p = FromScreen(screen);
    return p.x >= 0.0f && p.y >= 0.0f && p.x < size.x && p.y < size.y;
}

}  // namespace engine
