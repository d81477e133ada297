#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point };

// A directional light shines along its object's +z; a point light fades to
// nothing at its range. The renderer uses the first enabled directional
// light and the nearest few point lights of each object.
class Light final : public Component {
public:
    Light() = default;
    explicit Light(LightType lightType) : type(lightType) {}
    ~Light() override;

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 5.0f;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Light*>& Enabled();
};

}  // namespace engine
