/*
 * Keeps the component's enabled flag and hands activation, delayed calls and coroutines to the
 * current World, passing itself as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // Before Awake, after destruction or under an inactive object, only the flag changes and the
    // world is not told.
    if (!awoken || destroyed || !owner->activeInHierarchy()) return;
    World* world = World::Current();
    if (value)
        world->ComponentActivated(this);
    else
        world->ComponentDeactivated(this);
}

bool Component::isActiveAndEnabled() const {
    // The owner starts out null, so an enabled component must be attached before this is asked.
    return isEnabled && !destroyed && owner->activeInHierarchy();
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    // The rate of -1 marks a single call, where InvokeRepeating passes its interval.
    World::Current()->AddInvoke(this, name, delay, -1.0f, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate,
                                std::function<void()> call) {
    World::Current()->AddInvoke(this, name, delay, rate, std::move(call));
}

void Component::CancelInvoke() { World::Current()->CancelInvokes(this, {}, true); }

void Component::CancelInvoke(std::string_view name) {
    World::Current()->CancelInvokes(this, name, false);
}

bool Component::IsInvoking(std::string_view name) const {
    return World::Current()->HasInvoke(this, name);
}

uint32_t Component::StartCoroutine(Routine routine) {
    return World::Current()->AddRoutine(this, std::move(routine));
}

void Component::StopCoroutine(uint32_t id) { World::Current()->StopRoutines(this, id, false); }

// The final true asks for all routines, so the id 0 is only a filler.
void Component::StopAllCoroutines() { World::Current()->StopRoutines(this, 0, true); }

}  // namespace engine
