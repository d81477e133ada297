/*
 * Drives the game frame by frame and carries its objects from creation to release. Step advances
 * the clocks, then runs input, fixed steps, updates, delayed calls, routines, tweens, animation,
 * late updates and rendering, and leaves freeing and scene changes to the end of the frame. Awake
 * and Start wait in queues that closing build scopes and ProcessStarts empty, and flags on the
 * component keep either from running twice. Destroying first marks and queues; ProcessDestroyed
 * later calls the callbacks and releases the memory. Callbacks can add to the lists being walked,
 * hence the index loops.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Float clocks: a wait of 0.1 s at 1/60 s per frame must end on frame 6,
// not 7, when the sum lands a hair short.
constexpr float kTimeEpsilon = 1e-4f;
constexpr int kMaxStepsPerFrame = 8;

bool IsRoot(const GameObject& o) { return o.transform()->Parent() == nullptr; }

}  // namespace

// Remembers the world that was current so the destructor can restore it. Nested worlds must end in
// reverse order of creation, or current would be left pointing at a dead one.
World::World() : previous(current) {
    current = this;
    Time::Reset();
    objects.reserve(1024);
    components.reserve(2048);
    for (auto* list : {&fixedUpdaters, &updaters, &lateUpdaters}) list->reserve(512);
    invokes.reserve(256);
    routines.reserve(256);
}

World::~World() {
    // Components see OnDisable/OnDestroy while the systems still exist.
    for (const auto& o : objects)
        if (IsRoot(*o)) MarkDestroyed(o.get());
    ProcessDestroyed();
    for (auto& r : routines) r.handle.destroy();
    routines.clear();
    invokes.clear();
    objects.clear();
    systems.clear();
    current = previous;
}

GameObject* World::AddObject(std::unique_ptr<GameObject> object) {
    objects.push_back(std::move(object));
    return objects.back().get();
}

void World::AddComponent(Component* c) {
    components.push_back(c);
    if (!(c->idle & Component::IDLE_FIXED)) fixedUpdaters.push_back(c);
    if (!(c->idle & Component::IDLE_UPDATE)) updaters.push_back(c);
    if (!(c->idle & Component::IDLE_LATE)) lateUpdaters.push_back(c);
}

// Index loop: a call may add components, which join at the end unstarted.
void World::CallEach(const std::vector<Component*>& list, void (Component::*method)()) {
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // A component added during this pass has not started yet, so it is skipped until
        // ProcessStarts has run its Start.
        if (c->started && c->isActiveAndEnabled()) (c->*method)();
    }
}

void World::ComponentActivated(Component* c) {
    if (c->destroyed) return;
    if (!c->awoken) {
        if (buildDepth > 0) {
            pendingAwake.push_back(c);
            return;
        }
        c->awoken = true;
        c->Awake();
    }
    // Checked after Awake, which may have disabled, deactivated or destroyed the component, or
    // already enabled it through a nested call.
    if (c->isEnabled && !c->enableDelivered && c->owner->activeInHierarchy() && !c->destroyed) {
        c->enableDelivered = true;
        c->OnEnable();
        if (!c->started) pendingStart.push_back(c);
    }
}

void World::ComponentDeactivated(Component* c) {
    // OnDisable is paired with a delivered OnEnable; a component that never got one hears nothing.
    if (!c->enableDelivered) return;
    c->enableDelivered = false;
    c->OnDisable();
}

World::BuildScope::BuildScope() { ++current->buildDepth; }

World::BuildScope::~BuildScope() {
    // The count reaches 0 before the list is worked off, so ComponentActivated wakes components
    // instead of queueing them again. With one scope inside another, 2 to 1 does nothing and 1 to
    // 0 wakes those waiting.
    if (--current->buildDepth == 0) current->CloseBuildScope();
}

void World::CloseBuildScope() {
    // Awake may build more objects; those join the end of the list.
    for (size_t i = 0; i < pendingAwake.size(); ++i) {
        // An Awake that opens and closes a scope of its own runs this list from inside and clears
        // it; this loop then ends, and awoken prevents a second Awake. Entries inactive now are
        // dropped and wake when activated later.
        Component* c = pendingAwake[i].Get();
        if (c && !c->awoken && c->owner->activeInHierarchy()) ComponentActivated(c);
    }
    pendingAwake.clear();
}

GameObject* World::Instantiate(const std::function<GameObject*()>& build) {
    BuildScope scope;
    return build();
}

void World::ProcessStarts() {
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i].Get();
        // A component disabled before its Start is dropped here; ComponentActivated queues it
        // again once it is enabled. A second entry for the same component is skipped, as started
        // is set by then.
        if (c && !c->started && c->isActiveAndEnabled()) {
            c->started = true;
            c->Start();
        }
    }
    pendingStart.clear();
}

void World::Step(float dt) {
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    // The cap applies before the scale: with a maximum of 0.1 s and a timeScale of 0.5, a 0.5 s
    // hitch moves game time by 0.05 s, while unscaled time moves by the full 0.5 s.
    const float scaled = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
    Time::deltaTime = scaled;
    Time::time += scaled;
    ++Time::frameCount;

    for (auto& s : systems) s->Input();

    ProcessStarts();
    fixedAccumulator += scaled;
    int steps = 0;
    // With a fixed step of 0.02 s and frames of 1/60 s, frame 1 gathers 0.0167 and runs no step;
    // frame 2 has 0.0333, runs one and leaves 0.0133 for frame 3.
    while (fixedAccumulator + kTimeEpsilon >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0.0f) {
        if (steps == kMaxStepsPerFrame) {
            fixedAccumulator = 0.0f;  // drop the backlog rather than snowball
            break;
        }
        fixedAccumulator -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        CallEach(fixedUpdaters, &Component::FixedUpdate);
        for (auto& s : systems) s->FixedStep();
        Time::inFixedTimeStep = false;
        ++steps;
        // Components created in this step start before the next one, so they can take part in it.
        ProcessStarts();
    }
    Time::deltaTime = scaled;

    for (auto& s : systems) s->PreUpdate();
    ProcessStarts();
    CallEach(updaters, &Component::Update);
    RunInvokes();
    RunRoutines();
    for (auto& s : systems) s->Tweens();
    for (auto& s : systems) s->Animation();
    CallEach(lateUpdaters, &Component::LateUpdate);
    for (auto& s : systems) s->Render();
    RunDelayedDestroys();
    ProcessDestroyed();
    SwitchScene();
}

void World::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void World::RunSeconds(float seconds, float dt) {
    // Counts real time, so a timeScale of 0 does not stall it; dt must be above 0 for the clock to
    // reach end.
    const float end = Time::unscaledTime + seconds - kTimeEpsilon;
    while (Time::unscaledTime < end) Step(dt);
}

// ---- delayed calls -------------------------------------------------------

void World::AddInvoke(Component* owner, std::string_view name, float delay, float rate,
                      std::function<void()> call) {
    const uint64_t order = invokeOrder++;
    // due is in game time, which stands still at timeScale 0. A repeat gets a new order but keeps
    // its id.
    invokes.push_back({owner, std::string(name), Time::time + std::max(delay, 0.0f), rate, order,
                       order, std::move(call)});
}

void World::CancelInvokes(const Component* owner, std::string_view name, bool all) {
    std::erase_if(invokes, [&](const PendingInvoke& p) {
        return p.owner.Get() == owner && (all || p.name == name);
    });
}

bool World::HasInvoke(const Component* owner, std::string_view name) const {
    return std::any_of(invokes.begin(), invokes.end(), [&](const PendingInvoke& p) {
        return p.owner.Get() == owner && (name.empty() || p.name == name);
    });
}

void World::RunInvokes() {
    // Due calls run in order of due time, then of scheduling; a call may
    // schedule or cancel others, so pick one at a time.
    const float now = Time::time + kTimeEpsilon;
    const uint64_t horizon = invokeOrder;  // calls scheduled now wait a frame
    for (;;) {
        size_t best = invokes.size();
        for (size_t i = 0; i < invokes.size(); ++i) {
            const PendingInvoke& p = invokes[i];
            // A repeat takes an order at or past the horizon, so it runs at most once a frame,
            // even with a rate of 0.01 s in frames of 1/60 s.
            if (p.due > now || p.order >= horizon) continue;
            if (best == invokes.size() || p.due < invokes[best].due ||
                (p.due == invokes[best].due && p.order < invokes[best].order))
                best = i;
        }
        if (best == invokes.size()) break;
        PendingInvoke& p = invokes[best];
        if (!p.owner) {
            invokes.erase(invokes.begin() + static_cast<std::ptrdiff_t>(best));
            continue;
        }
        // The next due time counts from the last one, so lateness does not add up: due at 1.0 with
        // rate 0.5 but run at 1.01, it is next due at 1.5.
        if (p.rate > 0.0f) {
            // Borrow the call rather than copy it (a copy may allocate); it
            // goes back unless the call cancelled its own entry.
            p.due += p.rate;
            p.order = invokeOrder++;
            // p may dangle once the call has changed the vector, so the entry is found again by
            // id.
            const uint64_t id = p.id;
            std::function<void()> call = std::move(p.call);
            call();
            auto it = std::find_if(invokes.begin(), invokes.end(),
                                   [id](const PendingInvoke& q) { return q.id == id; });
            if (it != invokes.end()) it->call = std::move(call);
        } else {
            // Taken out and erased first, because the call may itself add or cancel entries and
            // shift the vector.
            std::function<void()> call = std::move(p.call);
            invokes.erase(invokes.begin() + static_cast<std::ptrdiff_t>(best));
            call();
        }
    }
    std::erase_if(invokes, [](const PendingInvoke& p) { return !p.owner; });
}

// ---- routines ------------------------------------------------------------

uint32_t World::AddRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const uint32_t id = nextRoutineId++;
    // leaf is the coroutine ResumeIfDue wakes; it starts out as the root itself.
    h.promise().leaf = h;
    routines.push_back({owner, h, id, false});
    // Runs at once up to its first wait, as a caller expects.
    h.resume();
    return id;
}

void World::StopRoutines(const Component* owner, uint32_t id, bool all) {
    // Only marked here: the routine asking may be the one running.
    for (auto& r : routines)
        if (r.owner.Get() == owner && (all || r.id == id)) r.stopped = true;
}

bool World::ResumeIfDue(Routine::Handle root) {
    Routine::Handle leaf = root.promise().leaf;
    auto& p = leaf.promise();
    bool due = false;
    switch (p.wait) {
        case Routine::Wait::None: due = true; break;
        case Routine::Wait::Seconds: due = Time::time + kTimeEpsilon >= p.resumeAt; break;
        case Routine::Wait::RealSeconds: due = Time::unscaledTime + kTimeEpsilon >= p.resumeAt; break;
        case Routine::Wait::Frame: due = Time::frameCount > p.frame; break;
        case Routine::Wait::Until: due = p.until(); break;
    }
    if (!due) return false;
    // Cleared before resuming, because the coroutine sets its next wait while it runs and a later
    // clear would wipe it.
    p.wait = Routine::Wait::None;
    p.until = nullptr;
    leaf.resume();
    return true;
}

void World::RunRoutines() {
    const size_t count = routines.size();  // routines started now wait a frame
    for (size_t i = 0; i < count; ++i) {
        if (routines[i].stopped || routines[i].handle.done()) continue;
        const Component* owner = routines[i].owner.Get();
        // Turning off the owner's object ends the routine for good; disabling only the component
        // does not.
        if (!owner || owner->destroyed || !owner->owner->activeInHierarchy()) {
            routines[i].stopped = true;
            continue;
        }
        ResumeIfDue(routines[i].handle);  // may grow the vector: index, no reference
    }
    std::erase_if(routines, [](const RunningRoutine& r) {
        if (!r.stopped && !r.handle.done()) return false;
        r.handle.destroy();
        return true;
    });
}

// ---- destruction ---------------------------------------------------------

void World::MarkDestroyed(GameObject* object) {
    if (object->destroyed) return;
    object->destroyed = true;
    // Parents are queued ahead of the children marked through them. Components get only the flag,
    // as they go with their object.
    destroyedObjects.push_back(object);
    for (auto& c : object->components) c->destroyed = true;
    for (Transform* child : object->ownTransform.Children()) MarkDestroyed(child->gameObject());
}

void World::MarkDestroyed(Component* component) {
    if (component->destroyed) return;
    component->destroyed = true;
    destroyedComponents.push_back(component);
}

void World::RunDelayedDestroys() {
    for (size_t i = 0; i < delayedDestroys.size();) {
        DelayedDestroy& d = delayedDestroys[i];
        Object* target = d.target.Get();
        if (!target || Time::time + kTimeEpsilon >= d.due) {
            if (target) {
                if (d.isObject)
                    MarkDestroyed(static_cast<GameObject*>(target));
                else
                    MarkDestroyed(static_cast<Component*>(target));
            }
            // The last entry fills the gap, so i stays put to test it: removing A from A, B, C
            // leaves C, B, and C is looked at next.
            delayedDestroys[i] = delayedDestroys.back();
            delayedDestroys.pop_back();
        } else {
            ++i;
        }
    }
}

void World::FreeObject(GameObject* object) {
    // Lets ProcessDestroyed skip a child that was already freed through its parent but has its own
    // place in the queue.
    object->freed = true;
    // Children first, so each transform detaches from a live parent.
    while (object->ownTransform.ChildCount() > 0)
        FreeObject(object->ownTransform.GetChild(object->ownTransform.ChildCount() - 1)->gameObject());
    for (auto& c : object->components) {
        if (c->enableDelivered) {
            c->enableDelivered = false;
            c->OnDisable();
        }
        if (c->awoken) c->OnDestroy();
    }
    if (Transform* parent = object->ownTransform.Parent()) {
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object->ownTransform));
        object->ownTransform.parent = nullptr;
    }
}

void World::ProcessDestroyed() {
    // OnDestroy may destroy more; loop until nothing is left.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        // Swapped into locals, so a MarkDestroyed from a callback appends to the members and not
        // to the vectors being walked.
        std::vector<GameObject*> deadObjects;
        deadObjects.swap(destroyedObjects);
        std::vector<Component*> deadComponents;
        deadComponents.swap(destroyedComponents);

        for (Component* c : deadComponents) {
            if (c->owner->destroyed) continue;  // goes with its object
            if (c->enableDelivered) {
                c->enableDelivered = false;
                c->OnDisable();
            }
            if (c->awoken) c->OnDestroy();
        }
        for (GameObject* o : deadObjects)
            if (!o->freed) FreeObject(o);  // parents come before their children

        // The raw pointers are dropped before any component is deleted, since the test reads
        // c->destroyed.
        for (auto* list : {&components, &fixedUpdaters, &updaters, &lateUpdaters})
            std::erase_if(*list, [](Component* c) { return c->destroyed; });
        for (Component* c : deadComponents) {
            if (c->owner->destroyed) continue;
            auto& list = c->owner->components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyed; });
    }
}

// ---- scenes --------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder, SceneCheck check) {
    scenes[std::move(name)] = {std::move(builder), std::move(check)};
}

bool World::HasScene(std::string_view name) const {
    const auto it = scenes.find(name);
    return it != scenes.end() && (!it->second.check || it->second.check());
}

void World::LoadScene(std::string_view name) {
    // Only stored here; a later request in the same frame takes its place.
    requestedScene = std::string(name);
    requestedOperation = nullptr;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    requestedScene = std::string(name);
    requestedOperation = std::make_shared<AsyncOperation>();
    return requestedOperation;
}

void World::SwitchScene() {
    if (requestedScene.empty()) return;
    // Moved out first, so a LoadScene from a callback or the builder is kept for the next frame.
    const std::string name = std::move(requestedScene);
    requestedScene.clear();
    const auto operation = std::move(requestedOperation);
    requestedOperation = nullptr;

    auto it = scenes.find(name);
    if (!HasScene(name)) {
        Debug::LogWarning("no scene named \"%s\"", name.c_str());
        if (operation) operation->isDone = true;
        return;
    }
    // Only the root's survivesLoad counts: a child goes or stays with its root.
    for (const auto& o : objects)
        if (IsRoot(*o) && !o->survivesLoad) MarkDestroyed(o.get());
    ProcessDestroyed();
    for (auto& s : systems) s->SceneUnloaded();
    activeScene = name;
    {
        // The inner block closes the scope, so Awake and OnEnable have run before the operation
        // reports done.
        BuildScope scope;
        it->second.build();
    }
    if (operation) {
        operation->progress = 1.0f;
        operation->isDone = true;
    }
}

}  // namespace engine
