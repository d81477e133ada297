#pragma once
#include <glm/glm.hpp>

namespace content {

// Light and camera for the scenes that only show things: a sun, and a
// camera pitched down that fits a box of the floor into a portrait screen,
// turned so the box's long side runs up the screen.
class ViewRig {
public:
    // `turnToFit` false keeps the camera looking along +z.
    static void Build(const glm::vec3& boxMin, const glm::vec3& boxMax, float pitch = 58.0f, bool turnToFit = true);
};

}  // namespace content
