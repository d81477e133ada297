#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where a widget is: `matrix` maps its own rect space (origin at the rect's
// bottom-left corner, canvas units) to its canvas's target space: screen
// pixels for an overlay canvas, world units for a world-space canvas.
struct UiPlacement {
    glm::mat4 matrix{1.0f};
    glm::vec2 size{0.0f};

    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(matrix * glm::vec4(local, 0.0f, 1.0f)); }
    // The inverse for an overlay canvas: a screen point in rect space.
    glm::vec2 FromScreen(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
};

}  // namespace engine
