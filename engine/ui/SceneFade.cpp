#include "engine/ui/SceneFade.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Screen.h"

namespace engine {

float SceneFade::Opacity() const {
    const float t = std::clamp((Time::unscaledTime - switchedAt) / SECONDS, 0.0f, 1.0f);
    return 1.0f - EaseValue(Ease::InQuad, t);
}

void SceneFade::SceneUnloaded() { switchedAt = Time::unscaledTime; }

void SceneFade::Render() {
    const float opacity = Opacity();
    if (opacity <= 0.0f) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
    const glm::vec2 uvs[4] = {};
    Overlay2D::Quad(corners, uvs, {colour.r, colour.g, colour.b, colour.a * opacity}, nullptr);
}

}  // namespace engine
