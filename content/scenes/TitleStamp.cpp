/*
 * Scales a title from 2.4 to 1 by the time since it was enabled, holding 2.4 for 0.12 seconds and
 * settling at 0.47.
 */
#include "content/scenes/TitleStamp.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void TitleStamp::OnEnable() {
    shownAt = engine::Time::unscaledTime;
    // Applies the big scale at once, so no frame shows the size left from last time.
    Update();
}

void TitleStamp::Update() {
    const float t = std::clamp((engine::Time::unscaledTime - shownAt - DELAY) / SECONDS, 0.0f, 1.0f);
    const float scale = FROM_SCALE + (1.0f - FROM_SCALE) * engine::EaseValue(engine::Ease::OutBack, t);
    transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace content
