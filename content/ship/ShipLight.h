#pragma once
#include <glm/glm.hpp>

namespace content {

// The hunt's daylight: one sun over the renderer's ambient, and what a
// colour looks like under it.
struct ShipLight {
    static constexpr glm::vec3 SUN_EULER{55.0f, -35.0f, 0.0f};
    static constexpr float SUN_INTENSITY = 1.0f;

    // A face turned up of this albedo, as the lit shader shades it in daylight
    // (no rim, no lamps), clamped as the screen clamps it.
    static glm::vec3 FaceUp(const glm::vec3& albedo);
};

}  // namespace content
