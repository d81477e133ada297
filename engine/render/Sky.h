#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

// Sky materials: a vertical gradient behind everything a camera draws.
class Sky {
public:
    // The two looks of the ship: bright daylight, and the dark of a power cut.
    static std::shared_ptr<Material> LightsOn();
    static std::shared_ptr<Material> LightsOff();
    static std::shared_ptr<Material> Gradient(const glm::vec4& top, const glm::vec4& horizon,
                                              const glm::vec4& bottom);
};

}  // namespace engine
