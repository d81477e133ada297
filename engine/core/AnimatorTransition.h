#pragma once
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// A way from one state (or from any state) to another, taken when all its
// conditions hold and, with an exit time, once the source state has played
// that far (1 = the end of its clip). Triggers it tests are used up.
class AnimatorTransition {
public:
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter;  // < 0: unknown name, never holds
        Mode mode;
        float threshold;
    };

    AnimatorTransition(const AnimatorController& controller, int from, int to)
        : controller(&controller), from(from), to(to) {}

    // If/IfNot test a trigger or bool; the others a float or integer.
    AnimatorTransition& When(std::string_view parameter, Mode mode, float threshold = 0.0f);
    AnimatorTransition& WhenTrigger(std::string_view trigger) { return When(trigger, Mode::If); }
    AnimatorTransition& WhenBool(std::string_view name, bool value) {
        return When(name, value ? Mode::If : Mode::IfNot);
    }
    AnimatorTransition& WhenGreater(std::string_view name, float value) {
        return When(name, Mode::Greater, value);
    }
    AnimatorTransition& WhenLess(std::string_view name, float value) {
        return When(name, Mode::Less, value);
    }
    AnimatorTransition& WhenEquals(std::string_view name, int value) {
        return When(name, Mode::Equals, static_cast<float>(value));
    }
    AnimatorTransition& SetExitTime(float normalizedTime);
    // Only for transitions from any state: whether one may restart the state
    // it leads to (default yes, so a trigger can replay an attack).
    AnimatorTransition& SetCanTransitionToSelf(bool value);

    int From() const { return from; }  // < 0: any state
    int To() const { return to; }      // < 0: unknown name, never taken
    bool HasExitTime() const { return hasExitTime; }
    float ExitTime() const { return exitTime; }
    bool CanTransitionToSelf() const { return canTransitionToSelf; }
    const std::vector<Condition>& Conditions() const { return conditions; }

private:
    const AnimatorController* controller;
    int from;
    int to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;
    std::vector<Condition> conditions;
};

}  // namespace engine
