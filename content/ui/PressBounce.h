#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Selectable;
}

namespace content::ui {

// A button's motion, on the unscaled clock so a paused level still feels
// it: it pops in when shown and sinks a little while held.
class PressBounce : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.18f;
    static constexpr float PRESSED_SCALE = 0.93f;

    void OnEnable() override;
    void Update() override;

private:
    float shownAt = 0.0f;
    float scale = 1.0f;
    engine::Ref<engine::Selectable> selectable;
};

}  // namespace content::ui
