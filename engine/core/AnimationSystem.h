#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

// Steps every enabled animator of active objects once a frame, at the
// animation point of the frame, in the order they first became enabled.
class AnimationSystem : public System {
public:
    AnimationSystem();

    // Off where nothing draws the world: poses of draw-only controllers are skipped.
    bool drawn = true;

    static AnimationSystem* Instance();

    void Animation() override;
    void Register(Animator* animator);

private:
    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
