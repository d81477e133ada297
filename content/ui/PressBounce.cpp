#include "content/ui/PressBounce.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace content::ui {
namespace {

// Overshoots a little and settles: 0 at t = 0, 1 from t = 1.
float BackOut(float t) {
    constexpr float s = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}

}  // namespace

void PressBounce::OnEnable() {
    shownAt = engine::Time::unscaledTime;
    scale = 1.0f;
}

void PressBounce::Update() {
    const float t = std::clamp((engine::Time::unscaledTime - shownAt) / POP_SECONDS, 0.0f, 1.0f);
    const float pop = 0.6f + 0.4f * BackOut(t);
    // Kept: a component added later joins the end, so the first stays first.
    if (!selectable || selectable->IsDestroyed()) selectable = gameObject()->GetComponent<engine::Selectable>();
    const float target = selectable && selectable->isPressed() ? PRESSED_SCALE : 1.0f;
    // Eases toward the pressed or released size in about a twentieth of a second.
    scale += (target - scale) * (1.0f - std::exp(-engine::Time::unscaledDeltaTime * 40.0f));
    transform()->SetLocalScale(glm::vec3(pop * scale, pop * scale, 1.0f));
}

}  // namespace content::ui
