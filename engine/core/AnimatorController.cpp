/*
 * Builds the state machine that animators share, appending parameters, states and transitions to
 * lists and linking them by index. Names are turned into indices at the moment of each call, so
 * adding a state later does not repair a transition that already failed to find it. Each
 * transition is stored once in a deque, while states and the any-state list hold positions in it.
 */
#include "engine/core/AnimatorController.h"

#include "engine/core/Debug.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float f,
                                                     int i) {
    parameters.push_back({std::move(name), type, f, i});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), ParameterType::Float, defaultValue, 0);
}

AnimatorController& AnimatorController::AddInteger(std::string name, int defaultValue) {
    return AddParameter(std::move(name), ParameterType::Int, 0.0f, defaultValue);
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), ParameterType::Bool, 0.0f, defaultValue ? 1 : 0);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), ParameterType::Trigger, 0.0f, 0);
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed, bool loop) {
    states.push_back({std::move(name), std::move(clip), speed, loop, {}});
    // Only the first state finds the index still negative, so later ones leave the default alone.
    if (defaultState < 0) defaultState = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    // An unknown name logs a warning and keeps the previous default.
    if (const int index = KnownState(name); index >= 0) defaultState = index;
    return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    const int source = KnownState(from);
    transitions.emplace_back(*this, source, KnownState(to));
    // A transition from an unknown state is kept, so the builder still
    // works, but no state leads through it.
    if (source >= 0) states[static_cast<size_t>(source)].transitions.push_back(transitions.size() - 1);
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    // The source -1 also results from an unknown name in AddTransition; only the entry in anyState
    // makes this one apply everywhere.
    transitions.emplace_back(*this, -1, KnownState(to));
    anyState.push_back(transitions.size() - 1);
    return transitions.back();
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    // The first match wins: with the same name at 1 and 3, the result is 1.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::KnownState(std::string_view name) const {
    const int index = StateIndex(name);
    // The copy supplies the terminating null that %s needs and a string_view may lack.
    if (index < 0) Debug::LogWarning("animator controller has no state \"%s\"", std::string(name).c_str());
    return index;
}

}  // namespace engine
