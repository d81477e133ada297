/*
 * Keeps the list of animators and evaluates them with the frame's delta time. An animator
 * registers itself when enabled and stays listed while disabled, being merely skipped.
 */
#include "engine/core/AnimationSystem.h"

#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem() { animators.reserve(256); }

AnimationSystem* AnimationSystem::Instance() {
    World* world = World::Current();
    return world ? world->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animator* animator) { animators.emplace_back(animator); }

void AnimationSystem::Animation() {
    const size_t count = animators.size();  // animators made by handlers wait a frame
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators[i].Get();
        if (a && a->isActiveAndEnabled()) a->Evaluate(Time::deltaTime, drawn);
    }
    // Dead entries go only after the loop, as erasing inside it would shift the indices it walks
    // by.
    std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
