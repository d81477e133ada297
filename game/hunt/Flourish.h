#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// A one-shot effect on its own object (a slash, a puff, a splat): Play shows
// it, it pops up to its size, and unless it stays it shrinks away and hides
// itself after `life`. It runs on unscaled time and touches nothing but its
// own object's scale and active flag, so no rule ever waits on it.
class Flourish : public engine::Component {
public:
    static constexpr float TIME_POP = 0.09f;
    static constexpr float TIME_SHRINK = 0.15f;

    glm::vec3 size{1.0f};
    float life = 0.4f;  // seconds, the pop and the shrink included
    bool stays = false;

    void Play();
    void PlayAt(const glm::vec3& position);
    // Shows it at full size at once, as if it had long since popped.
    void Settle();
    // How often it has been played.
    int PlayCount() const { return plays; }

    void Update() override;

private:
    void Pose();

    float age = 0.0f;
    int plays = 0;
};

}  // namespace game
