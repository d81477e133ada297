/*
 * Scales a popup's box and fades the plain full-size panels beside it. Awake records those
 * siblings with their full alpha. OnEnable restarts the clock, and Update drives Show until t
 * reaches 1, then idles.
 */
#include "content/ui/PopupEntrance.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

void PopupEntrance::Awake() {
    engine::Transform* popup = transform()->Parent();
    if (!popup) return;
    for (engine::Transform* child : popup->Children()) {
        auto* image = child->gameObject()->GetComponent<engine::Image>();
        const engine::RectTransform* rect = child->gameObject()->GetComponent<engine::RectTransform>();
        const bool fills = rect && rect->anchorMin == glm::vec2(0.0f) && rect->anchorMax == glm::vec2(1.0f) &&
                           rect->sizeDelta == glm::vec2(0.0f);
        // The alpha is read before Show first fades it, since later shows multiply this stored
        // value. A Card's own box has a sprite, so it is not taken for a shade.
        if (image && !image->sprite && fills) shades.push_back({image, image->color.a});
    }
}

void PopupEntrance::OnEnable() {
    shownAt = engine::Time::unscaledTime;
    done = false;
    Show(0.0f);  // the frame it opens on already draws it small
}

void PopupEntrance::Update() {
    if (done) return;
    const float t = std::min((engine::Time::unscaledTime - shownAt) / SECONDS, 1.0f);
    Show(t);
    done = t >= 1.0f;
}

// Halfway, at t = 0.5, OutQuad gives 0.75, so a shade of alpha 0.6 draws at 0.45.
void PopupEntrance::Show(float t) {
    const float scale = START_SCALE + (1.0f - START_SCALE) * engine::EaseValue(engine::Ease::OutBack, t);
    transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    const float fade = engine::EaseValue(engine::Ease::OutQuad, t);
    for (Shade& shade : shades)
        if (engine::Image* image = shade.image.Get()) image->color.a = shade.alpha * fade;
}

}  // namespace content::ui
