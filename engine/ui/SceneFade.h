#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/System.h"

namespace engine {

class Texture;

// Every scene switch fades: the old scene's last frame, kept as a picture,
// dims and fades out over the new scene in SECONDS of unscaled time (without
// a GPU to read it back, a cover of `colour` clears instead). The switch
// itself happens when the game asks for it and the new scene runs under the
// fade from its first frame, so the fade never moves a scene's start or any
// of its timings; it only draws. Add it after the systems whose Render fills
// the overlay, so it covers the interface too, and only where someone
// watches a window: a headless run or a screenshot shows each scene at once.
class SceneFade : public System {
public:
    static constexpr float SECONDS = 0.35f;
    static constexpr float DIMMED = 0.35f;  // of the old frame's brightness as it goes

    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};

    // How much the old scene still hides of the new one, 1 at the switch to 0.
    float Opacity() const;

    void SceneUnloaded() override;
    void Render() override;

private:
    float switchedAt = -SECONDS;
    std::shared_ptr<Texture> lastFrame;
};

}  // namespace engine
