/*
 * Builds skybox materials from three colours set by property name. Gradient makes a new material
 * at each call, while LightsOn and LightsOff each keep one.
 */
#include "engine/render/Sky.h"

namespace engine {

std::shared_ptr<Material> Sky::Gradient(const glm::vec4& top, const glm::vec4& horizon, const glm::vec4& bottom) {
    auto sky = std::make_shared<Material>(MaterialKind::Skybox, "Sky");
    sky->SetColor("_TopColor", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_BottomColor", bottom);
    return sky;
}

std::shared_ptr<Material> Sky::LightsOn() {
    // Made on the first call and shared afterwards, so a change to it shows wherever it is used.
    static const std::shared_ptr<Material> sky =
        Gradient({0.36f, 0.66f, 0.96f, 1.0f}, {0.78f, 0.90f, 1.0f, 1.0f}, {0.62f, 0.74f, 0.86f, 1.0f});
    return sky;
}

std::shared_ptr<Material> Sky::LightsOff() {
    static const std::shared_ptr<Material> sky =
        Gradient({0.02f, 0.02f, 0.06f, 1.0f}, {0.07f, 0.08f, 0.16f, 1.0f}, {0.03f, 0.03f, 0.07f, 1.0f});
    return sky;
}

}  // namespace engine
