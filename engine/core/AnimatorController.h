#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimatorTransition.h"

namespace engine {

// The asset behind animators: named parameters with defaults, states that
// play clips, and the transitions between them. Built in code once and shared
// (std::shared_ptr) by every animator that uses it; declare parameters and
// states before the transitions that name them.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultFloat;
        int defaultInt;  // Int, and Bool/Trigger as 0 or 1
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: holds the pose
        float speed;
        bool loop;
        std::vector<size_t> transitions;
    };

    AnimatorController() = default;
    // Transitions point back at their controller.
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddInteger(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    // The first state added is the default one.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                                 float speed = 1.0f, bool loop = true);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    // Its clips move only what is drawn (no collider or game code reads those
    // transforms), so where nothing is drawn its animators keep time, take
    // transitions and fire events but write no pose.
    AnimatorController& SetDrawOnly(bool value = true) {
        drawOnly = value;
        return *this;
    }
    bool DrawOnly() const { return drawOnly; }

    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<State>& States() const { return states; }
    int DefaultState() const { return defaultState; }
    const AnimatorTransition& Transition(size_t index) const { return transitions[index]; }
    const std::vector<size_t>& AnyStateTransitions() const { return anyState; }

private:
    AnimatorController& AddParameter(std::string name, ParameterType type, float f, int i);
    int KnownState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::deque<AnimatorTransition> transitions;  // stays in place for the builders
    std::vector<size_t> anyState;
    int defaultState = -1;
    bool drawOnly = false;
};

}  // namespace engine
