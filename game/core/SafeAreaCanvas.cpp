#include "game/core/SafeAreaCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::RectTransform* SafeAreaCanvas::rectTransform() {
    if (!rect) rect = engine::RectTransform::Of(gameObject());
    return rect.Get();
}

engine::Rect SafeAreaCanvas::safeArea() { return engine::Screen::safeArea(); }

glm::vec2 SafeAreaCanvas::screenResolution() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void SafeAreaCanvas::Start() { UpdateSafeArea(); }

void SafeAreaCanvas::Update() {
    if (safeArea() != fittedTo || screenResolution() != fittedScreen) UpdateSafeArea();
}

SafeAreaCanvas::Offsets SafeAreaCanvas::OffsetsFor(glm::vec2 screen, const engine::Rect& safe, glm::vec2 size) {
    // Both axes: a real phone's safe area cuts only its long axis, so this is
    // the same there, and a notch emulated at the top of a landscape window
    // is kept clear too.
    return {{safe.x / screen.x * size.x, safe.y / screen.y * size.y},
            {safe.xMax() / screen.x * size.x - size.x, safe.yMax() / screen.y * size.y - size.y}};
}

void SafeAreaCanvas::UpdateSafeArea() {
    engine::RectTransform* r = rectTransform();
    fittedTo = safeArea();
    fittedScreen = screenResolution();
    r->anchorMin = glm::vec2(0.0f);
    r->anchorMax = glm::vec2(1.0f);
    // Measured on the parent, the rectangle's size without offsets, so a
    // second fitting does not shrink the first one's result again.
    engine::Transform* parent = transform()->Parent();
    const glm::vec2 size = parent ? engine::RectTransform::Of(parent->gameObject())->Placement().size : fittedScreen;
    const Offsets offsets = OffsetsFor(fittedScreen, fittedTo, size);
    r->SetOffsetMin(offsets.min);
    r->SetOffsetMax(offsets.max);
}

}  // namespace game
