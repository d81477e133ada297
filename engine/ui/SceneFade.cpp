/*
 * Draws a fading full-screen quad after a scene switch. SceneUnloaded stamps the time and captures
 * the screen; Render then derives the opacity from the time passed, so no per-frame state
 * advances.
 */
#include "engine/ui/SceneFade.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

float SceneFade::Opacity() const {
    // Since switchedAt starts at -SECONDS, t is already 1 at time zero and no fade shows before
    // the first switch.
    const float t = std::clamp((Time::unscaledTime - switchedAt) / SECONDS, 0.0f, 1.0f);
    return 1.0f - EaseValue(Ease::InOutQuad, t);
}

void SceneFade::SceneUnloaded() {
    switchedAt = Time::unscaledTime;
    // The frame drawn this frame still shows the old scene: the switch comes after the drawing.
    const World* world = World::Current();
    RenderSystem* render = world ? world->GetSystem<RenderSystem>() : nullptr;
    lastFrame = render && render->HasGpu() ? render->ReadScreen() : nullptr;
}

void SceneFade::Render() {
    const float opacity = Opacity();
    if (opacity <= 0.0f) {
        // Releases this reference to the picture as soon as the fade is over.
        lastFrame = nullptr;
        return;
    }
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
    if (lastFrame) {
        const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        // The brightness falls with the opacity: 1 at the switch, 0.675 at half opacity, towards
        // 0.35 at the end.
        const float light = DIMMED + (1.0f - DIMMED) * opacity;
        Overlay2D::Quad(corners, uvs, {light, light, light, opacity}, lastFrame.get());
    } else {
        const glm::vec2 uvs[4] = {};
        Overlay2D::Quad(corners, uvs, {colour.r, colour.g, colour.b, colour.a * opacity}, nullptr);
    }
}

}  // namespace engine
