#include "content/ui/OverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace content::ui {

engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // A window may be any shape on a desktop: the layout keeps its full
    // height in a landscape one instead of squeezing its captions away.
    object->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

}  // namespace content::ui
