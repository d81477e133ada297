#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace game {

// Keeps a layout made for the shape `baseAspectRatio` whole on a screen of
// another shape: on a screen more elongated than the base, the canvas
// scaler matches the base's short side; otherwise it keeps its scene
// setting. Applied at creation and again whenever the screen or the base
// changes shape.
class ScaleCanvas : public engine::Component {
public:
    glm::vec2 baseAspectRatio{16.0f, 9.0f};
    engine::Ref<engine::CanvasScaler> canvasScaler;

    // The match (0 width, 1 height) for a screen of `screen` pixels.
    static float MatchFor(glm::vec2 base, glm::vec2 screen, float sceneMatch);

    void Awake() override;
    void Update() override;

private:
    void Apply();

    float sceneMatch = 0.0f;
    glm::vec2 appliedFor{0.0f};
    glm::vec2 appliedBase{0.0f};
};

}  // namespace game
