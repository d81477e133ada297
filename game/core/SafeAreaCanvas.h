#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace engine {
class RectTransform;
}

namespace game {

// Fits its rectangle to the screen's safe area, clear of a notch and a home
// indicator, again whenever the screen's size or safe area changes.
class SafeAreaCanvas : public engine::Component {
public:
    engine::RectTransform* rectTransform();
    static engine::Rect safeArea();
    static glm::vec2 screenResolution();

    void UpdateSafeArea();

    void Start() override;
    void Update() override;

    // The offsets (minimum, maximum) of a rectangle of `size` that fill the
    // safe area `safe` of a screen of `screen` pixels.
    struct Offsets {
        glm::vec2 min;
        glm::vec2 max;
    };
    static Offsets OffsetsFor(glm::vec2 screen, const engine::Rect& safe, glm::vec2 size);

private:
    engine::Ref<engine::RectTransform> rect;
    engine::Rect fittedTo;
    glm::vec2 fittedScreen{0.0f};
};

}  // namespace game
