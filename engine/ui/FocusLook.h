#pragma once
#include <glm/glm.hpp>

namespace engine {

// How the focus shows: a frame round the focused widget, in the units of
// its canvas, so it keeps its weight on every screen.
struct FocusLook {
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 8.0f;    // the frame's thickness
    float padding = 6.0f;  // between the widget's edge and the frame
};

}  // namespace engine
