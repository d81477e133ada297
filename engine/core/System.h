#pragma once

namespace engine {

// An engine service stepped by the World at fixed points of the frame:
// input; per physics step FixedUpdates then FixedStep; PreUpdate; Updates;
// delayed calls and routines; Tweens; Animation; LateUpdates; Render.
class System {
public:
    virtual ~System() = default;
    virtual void Input() {}
    virtual void FixedStep() {}
    virtual void PreUpdate() {}
    virtual void Tweens() {}
    virtual void Animation() {}
    virtual void Render() {}
    // Called after a scene load has destroyed the old scene's objects.
    virtual void SceneUnloaded() {}
};

}  // namespace engine
