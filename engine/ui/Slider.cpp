/*
 * Stores a clamped fraction and shows it by moving the anchors of the fill and handle, so both
 * follow when the slider is resized.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compared after clamping: setting 1.5 on a full slider notifies nobody.
    if (current != before) onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float value) {
    current = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = current;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = current;
}

}  // namespace engine
