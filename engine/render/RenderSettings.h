#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Sky.h"

namespace engine {

// Scene-wide lighting: the ambient term every lit surface gets and the sky
// cameras clear to. Game code swaps the sky (Sky::LightsOn / LightsOff or a
// material of its own).
class RenderSettings {
public:
    static inline const glm::vec4 DEFAULT_AMBIENT{0.46f, 0.48f, 0.54f, 1.0f};

    static inline glm::vec4 ambientLight = DEFAULT_AMBIENT;
    // None: sky-clearing cameras clear to their background colour.
    static inline std::shared_ptr<Material> skybox = Sky::LightsOn();

    static void Reset() {
        ambientLight = DEFAULT_AMBIENT;
        skybox = Sky::LightsOn();
    }
};

}  // namespace engine
