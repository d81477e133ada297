#pragma once
#include <glm/glm.hpp>

#include "engine/core/System.h"

namespace engine {

// Every scene switch comes up out of the dark: the new scene's first frame is
// covered in `colour` and it clears over SECONDS of unscaled time. The switch
// itself happens when the game asks for it (the cut is the darkest moment),
// so the fade never moves a scene's start or any of its timings; it only
// draws. Add it after the systems whose Render fills the overlay, so it
// covers the interface too, and only where someone watches a window: a
// headless run or a screenshot shows each scene at once.
class SceneFade : public System {
public:
    static constexpr float SECONDS = 0.35f;

    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};

    // How much of the screen the cover hides now, 1 at the switch to 0.
    float Opacity() const;

    void SceneUnloaded() override;
    void Render() override;

private:
    float switchedAt = -SECONDS;
};

}  // namespace engine
