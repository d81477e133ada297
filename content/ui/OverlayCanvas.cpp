#include "content/ui/OverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ScaleCanvas.h"

namespace content::ui {

engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Laid out for a portrait phone and matched by height, the layout keeps
    // its full height in a landscape window instead of squeezing its
    // captions away; on a screen taller than the phone's, ScaleCanvas
    // matches the width instead, so nothing is cut at the sides.
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;
    const glm::vec2 reference = scaler->referenceResolution;
    object->AddComponent<game::ScaleCanvas>()->baseAspectRatio = reference;
    return canvas;
}

}  // namespace content::ui
