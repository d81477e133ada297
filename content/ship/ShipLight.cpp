/*
 * Computes how bright an upward face looks in the hunt's daylight, as ambient plus sun.
 */
#include "content/ship/ShipLight.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace content {

glm::vec3 ShipLight::FaceUp(const glm::vec3& albedo) {
    const glm::vec3 along = engine::Transform::FromEuler(SUN_EULER) * glm::vec3(0, 0, 1);  // the sun shines along its +z
    // The cosine between the face's normal and the sun; light from below counts as zero.
    const float facing = glm::max(-along.y, 0.0f);
    const glm::vec3 light = glm::vec3(engine::RenderSettings::DEFAULT_AMBIENT) + SUN_INTENSITY * facing;
    return glm::clamp(albedo * light, 0.0f, 1.0f);
}

}  // namespace content
