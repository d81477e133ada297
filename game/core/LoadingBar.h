#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// The progress of a loading bar, 0 to 1. The boot and splash scenes carry
// one; their widgets show it.
class LoadingBar : public engine::Component {
public:
    float value = 0.0f;
    engine::Ref<engine::Slider> slider;  // shows the value, when the scene has one

    void Update() override {
        if (slider) slider->SetValueWithoutNotify(value);
    }
};

}  // namespace game
