#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays an AnimatorController on this object: keeps its own parameter values
// and current state, follows transitions, writes the clip's pose onto the
// objects below it and calls event handlers by name. The AnimationSystem
// steps it on scaled game time; `speed` scales on top of that.
//
// Events fire once per play of a clip, in time order, also when one long
// frame runs past several of them, and again on every loop. Like a fresh
// start, becoming enabled again resets to the default state and values.
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Also reads a trigger: true while it waits to be used.
    bool GetBool(std::string_view name) const;
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters a state at once; normalizedTime 0.5 is halfway through its clip.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Back to the default state and parameter values; paths are found anew.
    void Rebind();
    // Moves on by deltaTime × speed of game time and writes the pose; 0 just
    // takes due transitions and writes the current pose. Not drawn, a
    // draw-only controller's pose is left as it is.
    void Evaluate(float deltaTime, bool drawn = true);

    bool IsInState(std::string_view stateName) const;
    std::string_view CurrentStateName() const;
    // Plays of the current state's clip so far (1.5: halfway through the second).
    float NormalizedTime() const;

    // Handlers of one name run in the order added.
    void AddEventHandler(std::string eventName, std::function<void()> handler);

    void OnEnable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
    };
    struct Handler {
        std::string name;
        std::function<void()> call;
    };
    struct Binding {
        Ref<Transform> target;
        // The last angles sampled for it and their turn, raw and normalised.
        glm::vec3 angles{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat normalTurn{1.0f, 0.0f, 0.0f, 0.0f};
        bool turned = false;
    };
    // When no transition was due: the values and play then, and the
    // normalised time at which a waiting exit time comes due.
    struct Quiet {
        uint32_t values = 0;
        uint32_t play = 0;
        float until = 0.0f;
    };

    Value* Find(std::string_view name, AnimatorController::ParameterType type);
    void Assign(Value* v, float f, int i);
    const Value* Find(std::string_view name, AnimatorController::ParameterType type) const;
    const AnimatorController::State& Current() const;
    float ClipLength() const;
    void Enter(int state, float normalizedTime);
    bool Holds(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t) const;
    const AnimatorTransition* DueTransition();
    void TakeTransitions(int& budget);
    float TimeToNextExit() const;
    // Each returns false when an event handler took over (changed the state
    // or switched this animator off), which ends the frame's advance.
    bool Advance(float stateSeconds);
    bool FireEvents(float upTo);
    bool Dispatch(std::string_view eventName);
    void Bind();
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    std::deque<Handler> handlers;  // in place while a handler adds another
    std::vector<Binding> bindings;
    std::vector<size_t> bindingStart;  // per state, into bindings
    bool bound = false;
    bool registered = false;
    bool posing = true;  // this frame writes poses
    int state = -1;
    int stateLoop = 0;      // looping clips: whole plays so far
    float loopTime = 0.0f;  // seconds into the current play
    size_t nextEvent = 0;
    uint32_t playSerial = 0;    // moves on whenever a state is entered
    uint32_t valuesSerial = 0;  // moves on whenever a value changes
    Quiet quiet;
};

}  // namespace engine
