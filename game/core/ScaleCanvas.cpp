#include "game/core/ScaleCanvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace game {
namespace {

glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

float ScaleCanvas::MatchFor(glm::vec2 base, glm::vec2 screen, float sceneMatch) {
    // The screen is compared in its own orientation: a desktop window may be
    // landscape under a portrait layout, where comparing long side with long
    // side would squeeze the layout's height away.
    if (base.x > base.y) {
        if (base.y * screen.x > base.x * screen.y) return 1.0f;  // wider than the base
    } else if (base.x < base.y) {
        if (base.y * screen.x < base.x * screen.y) return 0.0f;  // taller than the base
    }
    return sceneMatch;
}

void ScaleCanvas::Awake() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (canvasScaler) sceneMatch = canvasScaler->matchWidthOrHeight;
    Apply();
}

void ScaleCanvas::Update() {
    if (ScreenSize() != appliedFor || baseAspectRatio != appliedBase) Apply();
}

void ScaleCanvas::Apply() {
    appliedFor = ScreenSize();
    appliedBase = baseAspectRatio;
    if (canvasScaler) canvasScaler->matchWidthOrHeight = MatchFor(baseAspectRatio, appliedFor, sceneMatch);
}

}  // namespace game
