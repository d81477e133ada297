/*
 * Owns the tween records and moves them once per frame. Create takes a slot from the free list and
 * appends its index to the running list; Tweens() then walks that list, and Advance carries each
 * record through delay, Begin, ApplyAt and at last Finish. Ending a tween only clears its alive
 * flag. Recycle, at the end of the pass, is the one place where slots return to the free list, so
 * a record reference stays valid and keeps naming the same tween while user callbacks create or
 * kill others.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Float clocks: a 1 s tween at 1/60 s per frame must end on frame 60 even
// when the sum lands a hair short.
constexpr float TIME_EPSILON = 1e-4f;
// Not a limit: once the free list is empty, Create appends further records to the deque.
constexpr size_t INITIAL_CAPACITY = 256;

// Shared by every manager, so a handle kept from an earlier World never
// names a tween of a later one.
uint32_t generationCounter = 0;

// Merges several lambdas into one callable with an overload for each variant alternative, as
// std::visit in ApplyAt needs.
template <typename... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};

// Skips 0 when the counter wraps, because 0 marks a default handle that must not match a record.
uint32_t NextGeneration() {
    if (++generationCounter == 0) ++generationCounter;
    return generationCounter;
}

}  // namespace

// The records are made up front, so a level's busiest moment takes none
// from the heap; the free list hands out the lowest index first.
TweenManager::TweenManager() : records(INITIAL_CAPACITY) {
    running.reserve(INITIAL_CAPACITY);
    freeList.reserve(INITIAL_CAPACITY);
    retired.reserve(INITIAL_CAPACITY);
    for (size_t i = INITIAL_CAPACITY; i > 0; --i) freeList.push_back(static_cast<uint32_t>(i - 1));
}

TweenManager* TweenManager::Instance() {
    World* world = World::Current();
    return world ? world->GetSystem<TweenManager>() : nullptr;
}

// Killed tweens stay in the running list until the next Recycle, so its size alone would count too
// many.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(running.begin(), running.end(), [this](uint32_t i) {
        return records[i].alive;
    }));
}

Tween TweenManager::Create(TweenRecord::Kind kind, Transform* transform, float duration) {
    uint32_t index;
    if (freeList.empty()) {
        index = static_cast<uint32_t>(records.size());
        records.emplace_back();
    } else {
        index = freeList.back();
        freeList.pop_back();
    }
    TweenRecord& r = records[index];
    // The path is moved out before the record is reset to defaults and moved back after, so a
    // reused slot keeps its vectors' capacity; Clear then drops the old points.
    TweenPath path = std::move(r.path);  // keeps its storage
    r = TweenRecord{};
    r.path = std::move(path);
    r.path.Clear();
    r.generation = NextGeneration();
    r.alive = true;
    r.kind = kind;
    r.duration = std::max(duration, 0.0f);
    r.transform = transform;
    // A transform tween is its own transform's target at first, which is what makes
    // Tween::Kill(transform) find it.
    if (transform) SetTarget(r, transform);
    running.push_back(index);
    return Tween(index, r.generation);
}

Tween TweenManager::MakeValue(const glm::vec4& from, const glm::vec4& to, float duration,
                              TweenRecord::Setter setter) {
    const Tween handle = Create(TweenRecord::Kind::Value, nullptr, duration);
    TweenRecord& r = records[handle.index];
    r.from = from;
    r.to = to;
    r.setter = std::move(setter);
    return handle;
}

Tween TweenManager::MakeTransform(TweenRecord::Kind kind, Transform* transform,
                                  const glm::vec4& to, float duration, bool local, uint8_t axes) {
    // A null transform is refused before Create, so no slot is taken and the caller gets an
    // inactive handle.
    if (!transform) return {};
    const Tween handle = Create(kind, transform, duration);
    TweenRecord& r = records[handle.index];
    r.to = to;
    r.local = local;
    r.axes = axes;
    return handle;
}

Tween TweenManager::MakePath(Transform* transform, std::span<const glm::vec3> points,
                             float duration, PathType type, int subdivisions, bool local) {
    if (!transform) return {};
    const Tween handle = Create(TweenRecord::Kind::Path, transform, duration);
    TweenRecord& r = records[handle.index];
    // Only the waypoints are stored now. The start point and the lengths follow in Begin, once the
    // delay is over.
    r.path.SetWaypoints(points, type, subdivisions);
    r.local = local;
    return handle;
}

TweenRecord* TweenManager::Find(const Tween& handle) {
    // The index may lie past the end if the handle came from an earlier manager whose pool had
    // grown larger. With the index in range, a handle with generation 12 still fails when its slot
    // has been reused under generation 40.
    if (handle.generation == 0 || handle.index >= records.size()) return nullptr;
    TweenRecord& r = records[handle.index];
    return r.alive && r.generation == handle.generation ? &r : nullptr;
}

// The dynamic casts run once here, and the stored kind lets TargetGone use plain static casts
// every frame. Writing target without targetKind would make those casts wrong.
void TweenManager::SetTarget(TweenRecord& r, Object* target) {
    r.target = target;
    if (!target)
        r.targetKind = TweenRecord::TargetKind::None;
    else if (dynamic_cast<GameObject*>(target))
        r.targetKind = TweenRecord::TargetKind::GameObject;
    else if (dynamic_cast<Component*>(target))
        r.targetKind = TweenRecord::TargetKind::Component;
    else if (dynamic_cast<Transform*>(target))
        r.targetKind = TweenRecord::TargetKind::Transform;
    else
        r.targetKind = TweenRecord::TargetKind::Other;
}

bool TweenManager::TargetGone(const TweenRecord& r) const {
    // Checked apart from the target, since SetTarget may have tied the tween to some other object
    // while it still drives this transform.
    if (r.kind != TweenRecord::Kind::Value) {
        const Transform* t = r.transform.Get();
        if (!t || t->gameObject()->IsDestroyed()) return true;
    }
    // Must come before the null test below, or a tween that never had a target would read as one
    // whose target is gone.
    if (r.targetKind == TweenRecord::TargetKind::None) return false;
    Object* o = r.target.Get();
    if (!o) return true;
    switch (r.targetKind) {
        case TweenRecord::TargetKind::GameObject: return static_cast<GameObject*>(o)->IsDestroyed();
        case TweenRecord::TargetKind::Component: return static_cast<Component*>(o)->IsDestroyed();
        case TweenRecord::TargetKind::Transform:
            return static_cast<Transform*>(o)->gameObject()->IsDestroyed();
        default: return false;
    }
}

void TweenManager::Tweens() {
    const size_t count = running.size();  // tweens made by callbacks wait a frame
    for (size_t i = 0; i < count; ++i) {
        // The index is read afresh each round because a callback's Create may reallocate the
        // running vector; the deque leaves the record itself in place.
        TweenRecord& r = records[running[i]];
        if (!r.alive || r.paused) continue;
        if (TargetGone(r)) {
            r.alive = false;
            continue;
        }
        const float dt = r.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        // The time scale is applied before Advance, so it stretches the delay as well as the
        // motion.
        Advance(r, dt * r.timeScale);
    }
    Recycle();
}

void TweenManager::Advance(TweenRecord& r, float dt) {
    // With 0.010 s of delay left and a 0.016 s frame, delay becomes -0.006 and the tween moves by
    // 0.006 s in this same frame. A remainder within the epsilon counts as done and leaves dt at
    // 0.
    if (r.delay > 0.0f) {
        r.delay -= dt;
        if (r.delay > TIME_EPSILON) return;
        dt = std::max(-r.delay, 0.0f);  // what is left of the frame moves the tween
        r.delay = 0.0f;
    }
    if (!r.started) Begin(r);
    // A zero duration jumps straight to the end whatever the loop count, and must leave before the
    // divisions by duration below.
    if (r.duration <= 0.0f) {
        Finish(r);
        return;
    }
    r.elapsed += dt;
    if (r.elapsed + TIME_EPSILON >= r.duration) {
        // A long frame may run through several plays at once.
        int passed = static_cast<int>((r.elapsed + TIME_EPSILON) / r.duration);
        // The outer max matters when SetLoops lowers the count below the plays already done: 2
        // loops with 3 completed would give -1.
        if (r.loops >= 0) passed = std::max(0, std::min(passed, r.loops - r.completedLoops));
        r.completedLoops += passed;
        // With duration 1, three loops and elapsed 2.5, passed is 2 and 0.5 is carried into play
        // 2. The max catches a play ended early by the epsilon, where 0.99995 - 1 would be
        // negative.
        r.elapsed = std::max(r.elapsed - static_cast<float>(passed) * r.duration, 0.0f);
        if (r.loops >= 0 && r.completedLoops >= r.loops) {
            Finish(r);
            return;
        }
    }
    // ApplyAt returns false if the setter killed the tween, and then OnUpdate must not run.
    if (ApplyAt(r, r.completedLoops, r.elapsed / r.duration) && r.onUpdate) r.onUpdate();
}

// Captures the start value from the transform as it is now, so a delayed or chained tween
// continues from where earlier ones left it. Value tweens have no transform and keep the from
// given at creation.
void TweenManager::Begin(TweenRecord& r) {
    r.started = true;
    Transform* t = r.transform.Get();
    if (!t) return;
    switch (r.kind) {
        case TweenRecord::Kind::Value: break;
        case TweenRecord::Kind::Move: r.from = glm::vec4(t->Position(), 0.0f); break;
        case TweenRecord::Kind::LocalMove: r.from = glm::vec4(t->LocalPosition(), 0.0f); break;
        case TweenRecord::Kind::Scale: r.from = glm::vec4(t->LocalScale(), 0.0f); break;
        case TweenRecord::Kind::RotateEuler:
            r.from = glm::vec4(r.local ? t->LocalEulerAngles() : t->EulerAngles(), 0.0f);
            break;
        case TweenRecord::Kind::RotateQuat:
            r.from = TweenRecord::PackQuat(r.local ? t->LocalRotation() : t->Rotation());
            break;
        case TweenRecord::Kind::Path: r.path.Begin(r.local ? t->LocalPosition() : t->Position()); break;
    }
}

bool TweenManager::ApplyAt(TweenRecord& r, int loop, float t) {
    // Odd plays run backwards by mirroring t before the ease, so the way back retraces the same
    // curve: t 0.25 of play 1 is eased as 0.75.
    const bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float e = EaseValue(r.ease, backward ? 1.0f - t : t);
    const glm::vec4 value = r.from + (r.to - r.from) * e;  // eases may overshoot
    if (r.kind == TweenRecord::Kind::Value) {
        std::visit(Overloaded{[](std::monostate) {},
                              [&value](const std::function<void(float)>& set) { if (set) set(value.x); },
                              [&value](const std::function<void(const glm::vec3&)>& set) {
                                  if (set) set(glm::vec3(value));
                              },
                              [&value](const std::function<void(const glm::vec4&)>& set) { if (set) set(value); }},
                   r.setter);
        return r.alive;
    }
    Transform* transform = r.transform.Get();
    if (!transform) return false;
    switch (r.kind) {
        case TweenRecord::Kind::Value: break;
        case TweenRecord::Kind::Move: transform->SetPosition(glm::vec3(value)); break;
        case TweenRecord::Kind::LocalMove: {
            // Starts from the current position and overwrites only the chosen axes, so LocalMoveX
            // and LocalMoveY can run on one transform together.
            glm::vec3 p = transform->LocalPosition();
            for (int axis = 0; axis < 3; ++axis)
                if (r.axes & (1u << axis)) p[axis] = value[axis];
            transform->SetLocalPosition(p);
            break;
        }
        case TweenRecord::Kind::Scale: transform->SetLocalScale(glm::vec3(value)); break;
        case TweenRecord::Kind::RotateEuler: {
            const glm::quat q = Transform::FromEuler(glm::vec3(value));
            r.local ? transform->SetLocalRotation(q) : transform->SetRotation(q);
            break;
        }
        case TweenRecord::Kind::RotateQuat: {
            // Uses the eased fraction directly; the component-wise value above would not be a
            // proper rotation.
            const glm::quat q = glm::slerp(TweenRecord::UnpackQuat(r.from), TweenRecord::UnpackQuat(r.to), e);
            r.local ? transform->SetLocalRotation(q) : transform->SetRotation(q);
            break;
        }
        case TweenRecord::Kind::Path: {
            const glm::vec3 p = r.path.Evaluate(e);
            r.local ? transform->SetLocalPosition(p) : transform->SetPosition(p);
            break;
        }
    }
    return true;
}

void TweenManager::Finish(TweenRecord& r) {
    // A callback run from below may call Complete() on this same tween; the flag stops that from
    // recursing.
    if (r.finishing) return;
    r.finishing = true;
    // An endless tween completed by hand ends where one forward play ends.
    const int lastLoop = r.loops > 0 ? r.loops - 1 : 0;
    if (r.loops > 0) r.completedLoops = r.loops;
    // For a two-play yoyo lastLoop is 1, so fraction 1 is mirrored to 0 and the tween ends at its
    // start value.
    if (!ApplyAt(r, lastLoop, 1.0f)) {
        r.alive = false;
        return;
    }
    if (r.onUpdate) {
        r.onUpdate();
        // A tween killed from its own OnUpdate ends without OnComplete.
        if (!r.alive) return;
    }
    r.alive = false;  // reads as ended inside OnComplete
    if (r.onComplete) r.onComplete();
}

// The callbacks are left in the record until Recycle, so a tween may kill itself from inside one
// of them.
void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (!complete) {
        r.alive = false;
        return;
    }
    // A tween completed during its delay has no start value yet, and a yoyo may end on it.
    if (!r.started) Begin(r);
    Finish(r);
}

int TweenManager::KillMatching(const Object* target, bool all, bool complete) {
    int killed = 0;
    // The count is fixed first, so tweens made by the OnComplete callbacks run here are not killed
    // in turn.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records[running[i]];
        if (!r.alive || (!all && r.target.Get() != target)) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::Recycle() {
    // Erasing keeps the order of the survivors, and with it the order in which tweens run.
    std::erase_if(running, [this](uint32_t i) {
        if (records[i].alive) return false;
        retired.push_back(i);
        return true;
    });
    // Dropping callbacks runs destructors of what they captured, which may
    // make new tweens; those must not land on the records being cleared.
    for (uint32_t i : retired) {
        TweenRecord& r = records[i];
        r.setter = {};
        r.onUpdate = nullptr;
        r.onComplete = nullptr;
        r.transform = nullptr;
        r.target = nullptr;
    }
    // Only now, with the records cleared, may Create hand these slots out again.
    freeList.insert(freeList.end(), retired.begin(), retired.end());
    retired.clear();
}

}  // namespace engine
