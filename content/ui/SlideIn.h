#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace content::ui {

// A caption's entrance each time it is shown: after `delay` it rises from
// DISTANCE canvas units below its place and fades in, over SECONDS of
// unscaled time (the level's title and its objective at the start).
class SlideIn : public engine::Component {
public:
    static constexpr float SECONDS = 0.4f;
    static constexpr float DISTANCE = 60.0f;

    float delay = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(float t);

    glm::vec3 rest{0.0f};
    float alpha = 1.0f, shadowAlpha = 0.0f;
    float shownAt = 0.0f;
    bool done = true;
};

}  // namespace content::ui
