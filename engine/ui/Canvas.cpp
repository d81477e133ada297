/*
 * Works out where a canvas lies and how large it is in its own units, and keeps enabled canvases
 * in the ComponentRegistry. RootPlacement maps an overlay canvas straight to pixels by the scale
 * factor, and a world-space one through its transform.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Camera* Canvas::camera() const {
    Camera* c = worldCamera.Get();
    return c ? c : Camera::main();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself; a disabled canvas above does not
    // count either.
    for (Transform* t = transform()->Parent(); t; t = t->Parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

UiPlacement Canvas::RootPlacement() const {
    UiPlacement p;
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const float s = scaleFactor();
        // A 1080 by 1920 screen at factor 2 gives a canvas of 540 by 960 units, which the matrix
        // scales back to the full screen.
        p.size = glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
        p.matrix = glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f));
        return p;
    }
    const RectTransform* rt = GetComponent<RectTransform>();
    p.size = rt ? rt->sizeDelta : glm::vec2(1.0f);
    const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    // Moves the origin from the pivot to the rectangle's corner: size 200 by 100 with pivot 0.5
    // shifts it by (-100, -50).
    p.matrix = glm::translate(transform()->LocalToWorldMatrix(), glm::vec3(-pivot * p.size, 0.0f));
    return p;
}

void Canvas::OnEnable() { ComponentRegistry<Canvas>::Add(this); }

void Canvas::OnDisable() { ComponentRegistry<Canvas>::Remove(this); }

}  // namespace engine
