#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A bar showing a value from 0 to 1, left to right: the fill's right edge
// and the handle sit at the value's fraction of the slider's width.
class Slider : public Component {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return current; }
    // Clamped to 0..1; runs onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override { UpdateVisuals(); }

private:
    void UpdateVisuals();

    float current = 0.0f;
};

}  // namespace engine
