/*
 * Moves a caption up to its resting place while fading its text in, with Awake storing the final
 * look, OnEnable restarting from t = 0 and Update calling Show until done.
 */
#include "content/ui/SlideIn.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace content::ui {

void SlideIn::Awake() {
    // Must be read before Show first moves the object, or each showing would start lower.
    rest = transform()->LocalPosition();
    if (const auto* text = gameObject()->GetComponent<engine::Text>()) {
        alpha = text->color.a;
        shadowAlpha = text->shadowColor.a;
    }
}

void SlideIn::OnEnable() {
    shownAt = engine::Time::unscaledTime + delay;
    done = false;
    Show(0.0f);
}

void SlideIn::Update() {
    if (done) return;
    // During the delay the difference is negative, and the clamp holds t at 0.
    const float t = std::clamp((engine::Time::unscaledTime - shownAt) / SECONDS, 0.0f, 1.0f);
    Show(t);
    done = t >= 1.0f;
}

void SlideIn::Show(float t) {
    const float eased = engine::EaseValue(engine::Ease::OutCubic, t);
    transform()->SetLocalPosition(rest - glm::vec3(0.0f, DISTANCE * (1.0f - eased), 0.0f));
    if (auto* text = gameObject()->GetComponent<engine::Text>()) {
        text->color.a = alpha * eased;
        text->shadowColor.a = shadowAlpha * eased;
    }
}

}  // namespace content::ui
