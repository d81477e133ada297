/*
 * Fills in a transition through chained setters, resolving each parameter name when its condition
 * is added.
 */
#include "engine/core/AnimatorTransition.h"

#include <algorithm>
#include <string>

#include "engine/core/AnimatorController.h"
#include "engine/core/Debug.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, Mode mode, float threshold) {
    const int index = controller->ParameterIndex(parameter);
    if (index < 0)
        Debug::LogWarning("animator transition tests unknown parameter \"%s\"",
                          std::string(parameter).c_str());
    // Stored even with index -1, since dropping it would leave the transition with one condition
    // fewer to meet.
    conditions.push_back({index, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::SetExitTime(float normalizedTime) {
    hasExitTime = true;
    // Negative times become 0, while 1.5 stays.
    exitTime = std::max(normalizedTime, 0.0f);
    return *this;
}

AnimatorTransition& AnimatorTransition::SetCanTransitionToSelf(bool value) {
    canTransitionToSelf = value;
    return *this;
}

}  // namespace engine
