#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace game {

// On the hunt's sun: dims it out and back in on the unscaled clock instead of
// switching it, so the lights going out reads as a fade. Out, the light ends
// switched off as a cut would leave it; back on, it is on from the first
// frame and brightens. The rules never look at the sun.
class SunDimmer : public engine::Component {
public:
    static constexpr float TIME_FADE = 0.35f;

    void Dim(bool lit);
    // Where it is heading.
    bool Lit() const { return lit; }

    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::Ref<engine::Light> light;
    float fullIntensity = 1.0f;
    float level = 1.0f;
    bool lit = true;
};

}  // namespace game
