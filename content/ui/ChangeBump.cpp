/*
 * Compares the caption with the previous frame's and turns a difference into a scale that eases
 * back to normal.
 */
#include "content/ui/ChangeBump.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace content::ui {

// Forgets the old comparison and any half-finished bump, so a caption shown again starts at its
// normal size.
void ChangeBump::OnEnable() {
    watching = false;
    left = 0.0f;
    transform()->SetLocalScale(glm::vec3(1.0f));
}

void ChangeBump::LateUpdate() {
    const auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    // Late, so the text every Update of the frame wrote is the one compared.
    if (watching && text->text != seen) left = 1.0f;
    seen = text->text;
    watching = true;
    // At rest the scale is left untouched.
    if (left <= 0.0f) return;
    left = std::max(0.0f, left - engine::Time::unscaledDeltaTime / SECONDS);
    // Halfway through, the squared ease gives 0.25 and a scale of 1.075. The clamped last step
    // gives exactly 1, so no swelling remains.
    const float scale = 1.0f + (SCALE - 1.0f) * engine::EaseValue(engine::Ease::InQuad, left);
    transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace content::ui
