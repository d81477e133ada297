#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace content::ui {

// Plays a drag with a pointing hand, over and over on the unscaled clock:
// the hand comes in at `from` (anchor fractions of the parent), presses, a
// ring marks where the finger went down, it slides to `to`, lifts and fades.
class DragGesture : public engine::Component {
public:
    static constexpr float PERIOD = 2.0f;  // seconds of one gesture
    static constexpr float PRESSED_SCALE = 0.85f;

    glm::vec2 from{0.5f}, to{0.5f};
    engine::Ref<engine::RectTransform> hand;  // its pivot is the fingertip
    engine::Ref<engine::Image> ring;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        engine::Ref<engine::Image> image;
        float alpha;
    };
    void Show(float t);

    std::vector<Piece> pieces;
    float ringAlpha = 1.0f;
    float startedAt = 0.0f;
};

}  // namespace content::ui
