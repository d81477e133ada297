/*
 * Derives the whole look of the gesture from one number, the fraction of the period elapsed. Awake
 * stores the original alphas, OnEnable restarts the clock, and Update passes the fraction to Show,
 * which sets position, scale and alpha afresh, so no frame depends on the one before.
 */
#include "content/ui/DragGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {
namespace {

// The gesture's beats, as fractions of its period.
constexpr float APPEARED = 0.12f, PRESSED = 0.2f, ARRIVED = 0.65f, LIFTED = 0.75f, GONE = 0.9f;

// Progress from a to b, held at 0 before and 1 after; subtracting two of these makes a rise, a
// hold and a fall.
float Between(float t, float a, float b) { return std::clamp((t - a) / (b - a), 0.0f, 1.0f); }

}  // namespace

// Show overwrites the alphas, so the originals must be read first. Hand and ring must therefore be
// assigned before this runs; inactive images are included.
void DragGesture::Awake() {
    if (ring) ringAlpha = ring->color.a;
    if (!hand) return;
    for (engine::Image* image : hand->gameObject()->GetComponentsInChildren<engine::Image>(true))
        pieces.push_back({image, image->color.a});
}

void DragGesture::OnEnable() {
    startedAt = engine::Time::unscaledTime;
    Show(0.0f);
}

void DragGesture::Update() {
    // With a period of 2, 3.3 seconds wraps to 1.3 and gives 0.65, the moment the hand arrives.
    const float t = std::fmod(engine::Time::unscaledTime - startedAt, PERIOD) / PERIOD;
    Show(t);
}

void DragGesture::Show(float t) {
    if (!hand) return;
    const float slide = engine::EaseValue(engine::Ease::InOutSine, Between(t, PRESSED, ARRIVED));
    const glm::vec2 at = glm::mix(from, to, slide);
    hand->anchorMin = hand->anchorMax = at;
    // Halfway through lifting, at 0.7, this is 0.5, so the hand's scale is 0.925.
    const float down = Between(t, APPEARED, PRESSED) - Between(t, ARRIVED, LIFTED);
    const float scale = 1.0f + (PRESSED_SCALE - 1.0f) * down;
    hand->transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    // Stays at 0 from 0.9 to the end, which hides the hand's jump back to its start.
    const float seen = Between(t, 0.0f, APPEARED) - Between(t, LIFTED, GONE);
    for (Piece& piece : pieces)
        if (engine::Image* image = piece.image.Get()) image->color.a = piece.alpha * seen;
    if (engine::Image* mark = ring.Get()) {
        mark->color.a = ringAlpha * down * seen;
        auto* rect = mark->rectTransform();
        // The ring stays at the start while the hand slides away.
        rect->anchorMin = rect->anchorMax = from;
    }
}

}  // namespace content::ui
