/*
 * Runs a state machine over animation clips. Evaluate is the frame's entry point: it takes due
 * transitions, advances the current state in steps that end at exit times, fires the events passed
 * on the way and finally writes the pose. Play, Rebind and transitions change state through Enter,
 * which bumps `playSerial`; changes of parameters bump `valuesSerial`. Those two counters tell the
 * rest of the code that a handler has moved the animator or that a remembered answer is out of
 * date.
 */
#include "engine/core/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using ParameterType = AnimatorController::ParameterType;

// Slack for rounding when times are compared, so a step meant to land on an exit, an event or the
// clip's end counts as having reached it.
constexpr float TIME_EPSILON = 1e-5f;
// Bounds a frame's chain of transitions, so two states whose conditions
// both hold cannot flip back and forth for ever.
constexpr int MAX_TRANSITIONS_PER_FRAME = 8;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    Rebind();
}

void Animator::OnEnable() {
    // Registration happens once and outlasts disabling, so the animator keeps its place in the
    // system's order. Without a system the flag stays false and the next enable tries again.
    if (!registered) {
        if (AnimationSystem* system = AnimationSystem::Instance()) {
            system->Register(this);
            registered = true;
        } else if (static bool warned = false; !warned) {
            warned = true;
            Debug::LogWarning("animator on \"%s\" without an AnimationSystem does not play",
                              gameObject()->name.c_str());
        }
    }
    Rebind();
}

// Puts parameters back to their defaults and restarts the default state; since OnEnable calls it,
// this happens on each enable. Event handlers are kept. With no controller, or one without a
// default state, `state` stays -1, which the methods below take as not playing.
void Animator::Rebind() {
    values.clear();
    ++valuesSerial;
    state = -1;
    bound = false;  // paths are found at the next evaluation, once the hierarchy is built
    if (!controller) return;
    // Kept parallel to the controller's parameter list, so one index serves both.
    for (const auto& p : controller->Parameters()) values.push_back({p.defaultFloat, p.defaultInt});
    if (controller->DefaultState() >= 0) Enter(controller->DefaultState(), 0.0f);
}

// ---- parameters ----------------------------------------------------------

const Animator::Value* Animator::Find(std::string_view name, ParameterType type) const {
    const int index = controller ? controller->ParameterIndex(name) : -1;
    if (index < 0) return nullptr;
    const ParameterType actual = controller->Parameters()[static_cast<size_t>(index)].type;
    // A trigger can be reached through the bool methods, but a bool cannot be reached through the
    // trigger methods.
    const bool boolish = type == ParameterType::Bool && actual == ParameterType::Trigger;
    if (actual != type && !boolish) return nullptr;
    return &values[static_cast<size_t>(index)];
}

Animator::Value* Animator::Find(std::string_view name, ParameterType type) {
    // The const overload stays silent; this one logs the miss. Setters therefore report an unknown
    // name, while getters just return zero or false.
    const Value* v = std::as_const(*this).Find(name, type);
    if (!v) Debug::Log("animator on \"%s\": no such parameter \"%.*s\"", gameObject()->name.c_str(),
                       static_cast<int>(name.size()), name.data());
    return const_cast<Value*>(v);
}

void Animator::Assign(Value* v, float f, int i) {
    // Setting the same value again leaves the serial alone, so game code may set parameters every
    // frame without forcing a new search for transitions. A NaN is unequal to itself and counts as
    // a change.
    const bool changed = !(v->f == f && v->i == i);
    v->f = f;
    v->i = i;
    if (changed) ++valuesSerial;
}

void Animator::SetFloat(std::string_view name, float value) {
    Value* v = Find(name, ParameterType::Float);
    if (v) Assign(v, value, v->i);
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    Value* v = Find(name, ParameterType::Int);
    if (v) Assign(v, v->f, value);
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Int);
    return v ? v->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    Value* v = Find(name, ParameterType::Bool);
    if (v) Assign(v, v->f, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Bool);
    return v && v->i != 0;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that names it is taken, or until it is reset or the
    // animator rebinds.
    Value* v = Find(name, ParameterType::Trigger);
    if (v) Assign(v, v->f, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    Value* v = Find(name, ParameterType::Trigger);
    if (v) Assign(v, v->f, 0);
}

// ---- states --------------------------------------------------------------

const AnimatorController::State& Animator::Current() const {
    // Needs a controller and a state that is not negative; callers check this first.
    return controller->States()[static_cast<size_t>(state)];
}

float Animator::ClipLength() const {
    const AnimationClip* clip = Current().clip.get();
    return clip ? clip->Length() : 0.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = controller ? controller->StateIndex(stateName) : -1;
    if (index < 0) {
        Debug::Log("animator on \"%s\": no such state \"%.*s\"", gameObject()->name.c_str(),
                   static_cast<int>(stateName.size()), stateName.data());
        return;
    }
    Enter(index, std::max(normalizedTime, 0.0f));
}

// Starts a state from the given point, even if it is the current one. An event exactly at the
// starting point is still to come; earlier ones are skipped.
void Animator::Enter(int index, float normalizedTime) {
    state = index;
    stateLoop = 0;
    loopTime = 0.0f;
    nextEvent = 0;
    // Must change on every entry, including re-entry of the same state, since Dispatch and
    // DueTransition recognise a new play by it alone.
    ++playSerial;
    const float length = ClipLength();
    // Returning here for a zero length also ensures that there is a clip to read events from
    // below.
    if (normalizedTime <= 0.0f || length <= 0.0f) return;
    if (Current().loop) {
        // The whole part counts loops: 2.25 in a 4-second clip gives loop 2 and a loop time of 1
        // second.
        const float whole = std::floor(normalizedTime);
        stateLoop = static_cast<int>(whole);
        loopTime = (normalizedTime - whole) * length;
    } else {
        // Without looping the time may lie beyond the end: 2.25 of 4 seconds gives 9, and
        // ApplyPose holds the last pose.
        loopTime = normalizedTime * length;
    }
    // Events before the starting point belong to a play that did not happen.
    const auto& events = Current().clip->Events();
    while (nextEvent < events.size() && events[nextEvent].time < loopTime) ++nextEvent;
}

bool Animator::IsInState(std::string_view stateName) const {
    return state >= 0 && Current().name == stateName;
}

std::string_view Animator::CurrentStateName() const {
    return state >= 0 ? std::string_view(Current().name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (state < 0) return 0.0f;
    const float length = ClipLength();
    // Counts loops in the whole part. A state that does not loop also grows past 1, because
    // Advance does not cap its time.
    return length > 0.0f ? static_cast<float>(stateLoop) + loopTime / length : 0.0f;
}

// ---- transitions ---------------------------------------------------------

bool Animator::Holds(const AnimatorTransition& t) const {
    // The conditions are joined by "and", so a transition without conditions holds.
    for (const auto& c : t.Conditions()) {
        // A condition without a valid parameter blocks its transition, which also lets
        // TakeTransitions use the index without checking it again.
        if (c.parameter < 0) return false;
        const auto index = static_cast<size_t>(c.parameter);
        const Value& v = values[index];
        const float x = controller->Parameters()[index].type == ParameterType::Float
                            ? v.f
                            : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorTransition::Mode::If: ok = x != 0.0f; break;
            case AnimatorTransition::Mode::IfNot: ok = x == 0.0f; break;
            case AnimatorTransition::Mode::Greater: ok = x > c.threshold; break;
            case AnimatorTransition::Mode::Less: ok = x < c.threshold; break;
            case AnimatorTransition::Mode::Equals: ok = x == c.threshold; break;
            case AnimatorTransition::Mode::NotEqual: ok = x != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& t) const {
    if (!t.HasExitTime()) return true;
    const float length = ClipLength();
    if (length <= 0.0f) return true;  // nothing to wait for
    return NormalizedTime() + TIME_EPSILON >= t.ExitTime();
}

// Whether a transition is due changes only with the values, the state and,
// for one waiting on its exit time, how far the state has played; so once
// none is, the answer stands until one of those moves on.
const AnimatorTransition* Animator::DueTransition() {
    // `until` is the nearest exit time among transitions whose conditions already hold, or
    // infinity if none is waiting. If the earliest is 0.75, searches are skipped up to that point
    // as long as both serials stand.
    if (quiet.values == valuesSerial && quiet.play == playSerial && NormalizedTime() + TIME_EPSILON < quiet.until)
        return nullptr;
    float until = std::numeric_limits<float>::infinity();
    const auto due = [&](const AnimatorTransition& t) {
        // The conditions come before the exit time, so a transition they block does not shorten
        // `until`; it can only become due after a value changes, which the serial reports.
        if (!Holds(t)) return false;
        if (ExitReached(t)) return true;
        until = std::min(until, t.ExitTime());
        return false;
    };
    // Transitions from any state are tried before the state's own, and the first one due wins, so
    // the order of the lists is their priority.
    for (size_t i : controller->AnyStateTransitions()) {
        const AnimatorTransition& t = controller->Transition(i);
        // Without the self test, a condition that stays true would restart its own target state
        // again and again.
        if (t.To() < 0 || (t.To() == state && !t.CanTransitionToSelf())) continue;
        if (due(t)) return &t;
    }
    for (size_t i : Current().transitions) {
        const AnimatorTransition& t = controller->Transition(i);
        if (t.To() >= 0 && due(t)) return &t;
    }
    // Remembered only when the search found nothing; a transition that is taken makes the old
    // answer stale through Enter.
    quiet = {valuesSerial, playSerial, until};
    return nullptr;
}

// The budget is passed by reference so that the calls made during one Evaluate share it.
void Animator::TakeTransitions(int& budget) {
    while (budget > 0) {
        const AnimatorTransition* t = DueTransition();
        if (!t) return;
        --budget;
        ApplyPose();  // the state's last pose, reached inside this frame
        for (const auto& c : t->Conditions()) {
            const auto index = static_cast<size_t>(c.parameter);
            // Only triggers named by the taken transition are used up; others stay set for a later
            // one.
            if (controller->Parameters()[index].type == ParameterType::Trigger)
                Assign(&values[index], values[index].f, 0);
        }
        Enter(t->To(), 0.0f);
    }
}

// Gives the state's own seconds up to the nearest exit whose conditions hold, or infinity. With a
// 2-second clip at 0.5, an exit time of 0.75 lies 1.5 - 0.5 = 1 second ahead.
float Animator::TimeToNextExit() const {
    float best = std::numeric_limits<float>::infinity();
    const float length = ClipLength();
    if (length <= 0.0f) return best;
    const float now = static_cast<float>(stateLoop) * length + loopTime;
    for (size_t i : Current().transitions) {
        const AnimatorTransition& t = controller->Transition(i);
        if (!t.HasExitTime() || t.To() < 0 || !Holds(t)) continue;
        const float ahead = t.ExitTime() * length - now;
        // Exits already reached are left out. They would give a step of zero, and Evaluate would
        // make no progress once its budget is spent.
        if (ahead > TIME_EPSILON) best = std::min(best, ahead);
    }
    return best;
}

// ---- playing -------------------------------------------------------------

void Animator::Evaluate(float deltaTime, bool drawn) {
    if (!controller || state < 0) return;
    posing = drawn || !controller->DrawOnly();
    int budget = MAX_TRANSITIONS_PER_FRAME;
    // A negative speed counts as zero, so time does not run backwards.
    float remaining = std::max(deltaTime * speed, 0.0f);
    for (;;) {
        // Runs before any time passes, so a changed parameter takes effect even when the delta is
        // zero.
        TakeTransitions(budget);
        const float stateSpeed = std::max(Current().speed, 0.0f);
        const float stateSeconds = remaining * stateSpeed;
        // Leaving here also keeps a state speed of zero out of the division below.
        if (stateSeconds <= 0.0f) break;
        // Stop at a due exit so the rest of the frame plays in the next state.
        const float step = std::min(stateSeconds, TimeToNextExit());
        // A handler interrupted the step. If the animator is disabled or has no state left,
        // nothing more may be touched; otherwise the new state is posed where it starts and the
        // rest of the frame's time is dropped.
        if (!Advance(step)) {
            if (!isActiveAndEnabled() || state < 0) return;
            break;
        }
        // Converts back to time before the state's speed. With 0.1 remaining at speed 2 there are
        // 0.2 state seconds; an exit after 0.05 leaves 0.15 / 2 = 0.075 for the next state.
        remaining = (stateSeconds - step) / stateSpeed;
        if (step >= stateSeconds) {
            // An exit reached just at the end of the frame is taken now instead of in the next
            // frame.
            TakeTransitions(budget);
            break;
        }
    }
    ApplyPose();
}

// Moves the current state on and fires the events it passes. False means a handler changed the
// state, the controller or the enabled flag, so the caller must not carry on with this step.
bool Animator::Advance(float seconds) {
    const float length = ClipLength();
    if (length <= 0.0f) {
        loopTime += seconds;
        return true;
    }
    if (!Current().loop) {
        loopTime += seconds;
        // The time itself runs on past the end, which lets exit times above 1 be reached, but
        // events are looked for only up to the clip's length.
        return FireEvents(std::min(loopTime, length));
    }
    for (;;) {
        const float end = loopTime + seconds;
        if (end + TIME_EPSILON < length) {
            // Stored before the events fire, so handlers read the new time and a handler's Play is
            // not overwritten afterwards.
            loopTime = end;
            return FireEvents(end);
        }
        // On false the fields below already belong to another play, so they must be left alone.
        if (!FireEvents(length)) return false;
        // Carries the overshoot into the next loop: from 0.9 in a 1-second clip, a step of 0.3
        // ends at 1.2, fires events up to 1.0 and goes round again with 0.2.
        seconds = std::max(end - length, 0.0f);
        ++stateLoop;
        loopTime = 0.0f;
        nextEvent = 0;
        if (seconds <= 0.0f) return true;
    }
}

bool Animator::FireEvents(float upTo) {
    const auto& events = Current().clip->Events();
    // The index moves on before the handlers run, so an event does not fire twice and an Enter
    // inside a handler can set the index anew.
    while (nextEvent < events.size() && events[nextEvent].time <= upTo + TIME_EPSILON)
        if (!Dispatch(events[nextEvent++].name)) return false;
    return true;
}

bool Animator::Dispatch(std::string_view eventName) {
    const uint32_t serial = playSerial;
    // A handler may swap the controller: the event's name lives in this one,
    // which must outlast the handlers.
    std::shared_ptr<const AnimatorController> keep;
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i].name != eventName) continue;
        if (!keep) keep = controller;
        handlers[i].call();
        // Stops the remaining handlers once the play they were called for is over. The controller
        // is compared as well because a rebind that enters no state leaves `playSerial` unchanged.
        if (playSerial != serial || controller != keep || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::AddEventHandler(std::string eventName, std::function<void()> handler) {
    // Handlers with the same name are all kept and run in the order added.
    handlers.push_back({std::move(eventName), std::move(handler)});
}

// ---- pose ----------------------------------------------------------------

void Animator::Bind() {
    // Resolves the curves' paths for all states into one flat list, where a curve's binding is its
    // state's start plus its own index. States with 2, 0 and 3 curves start at 0, 2 and 2. Objects
    // are looked up once per rebind, so later changes to the hierarchy are not noticed until the
    // next one.
    bound = true;
    bindings.clear();
    bindingStart.clear();
    for (const auto& s : controller->States()) {
        // Pushed even for a state without a clip, so that the list can be indexed by state.
        bindingStart.push_back(bindings.size());
        if (!s.clip) continue;
        for (const auto& curve : s.clip->Curves())
            bindings.push_back({curve.path.empty() ? transform() : transform()->Find(curve.path)});
    }
}

void Animator::ApplyPose() {
    // Skipping the pose leaves time, events and transitions running as usual.
    if (!posing) return;
    if (!bound) Bind();
    const AnimationClip* clip = Current().clip.get();
    if (!clip) return;
    const float t = Current().loop ? loopTime : std::min(loopTime, clip->Length());
    const size_t start = bindingStart[static_cast<size_t>(state)];
    const auto& curves = clip->Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Binding& binding = bindings[start + i];
        Transform* target = binding.target.Get();
        // A curve whose target does not resolve is passed over, and the others still apply.
        if (!target) continue;
        const glm::vec3 v = AnimationClip::Sample(curves[i], t);
        // Unchanged values are not written, so the transform's version only
        // moves when the pose does.
        switch (curves[i].property) {
            case AnimationClip::Property::LocalPosition:
                if (target->LocalPosition() != v) target->SetLocalPosition(v);
                break;
            case AnimationClip::Property::LocalEulerAngles: {
                // Most angle curves hold still, so the turn is worked out once.
                if (!binding.turned || binding.angles != v) {
                    binding.angles = v;
                    binding.turn = Transform::FromEuler(v);
                    binding.normalTurn = glm::normalize(binding.turn);
                    binding.turned = true;
                }
                if (target->LocalRotation() != binding.normalTurn) target->SetLocalRotation(binding.turn);
                break;
            }
            case AnimationClip::Property::LocalScale:
                if (target->LocalScale() != v) target->SetLocalScale(v);
                break;
            case AnimationClip::Property::Active: target->gameObject()->SetActive(v.x > 0.5f); break;
        }
    }
}

}  // namespace engine
