#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Sky.h"

namespace engine {

// Scene-wide lighting: the ambient term every lit surface gets and the sky
// cameras clear to. The ambient is hemispheric: faces turned up get
// `ambientLight` (the sky), faces turned down `ambientGroundColor` (light
// bounced off the floor), faces in between a blend; the same colour twice
// gives a flat ambient. Game code swaps the sky (Sky::LightsOn / LightsOff or
// a material of its own).
class RenderSettings {
public:
    static inline const glm::vec4 DEFAULT_AMBIENT{0.46f, 0.48f, 0.54f, 1.0f};
    // Darker and warmer than the sky, so walls and figures shade toward their feet.
    static inline const glm::vec4 DEFAULT_AMBIENT_GROUND{0.32f, 0.30f, 0.29f, 1.0f};

    static inline glm::vec4 ambientLight = DEFAULT_AMBIENT;
    static inline glm::vec4 ambientGroundColor = DEFAULT_AMBIENT_GROUND;
    // None: sky-clearing cameras clear to their background colour.
    static inline std::shared_ptr<Material> skybox = Sky::LightsOn();

    static void Reset() {
        ambientLight = DEFAULT_AMBIENT;
        ambientGroundColor = DEFAULT_AMBIENT_GROUND;
        skybox = Sky::LightsOn();
    }
};

}  // namespace engine
