/*
 * Turns calls from game code into pooled tween records: the static factories pack start and end
 * values into glm::vec4 and pass them to the current world's TweenManager, which answers with a
 * handle of index and generation. Settings and queries on a handle look its record up again
 * through Record(), so a handle whose tween has ended falls through to a harmless default. The
 * settings return the handle by value, which lets them be chained on a factory's result. Nothing
 * moves here; the manager advances the records in its per-frame pass.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/TweenManager.h"

namespace engine {
namespace {

using Kind = TweenRecord::Kind;

// Bit n selects component n of the vector: the manager's ApplyAt tests 1u << axis for axis 0 to 2,
// so these values must keep that order.
constexpr uint8_t AXIS_X = 0b001;
constexpr uint8_t AXIS_Y = 0b010;
constexpr uint8_t AXIS_Z = 0b100;

// Only the factories come through here. Kill, KillAll and Record ask Instance() directly, so they
// stay silent without a manager; the static flag limits the warning to one per run, not one per
// tween.
TweenManager* Manager() {
    TweenManager* m = TweenManager::Instance();
    static bool warned = false;
    if (!m && !warned) {
        warned = true;
        Debug::LogWarning("tween made without a TweenManager in the world; it does nothing");
    }
    return m;
}

// Without a manager the caller gets a default handle. Its generation 0 matches no record, even if
// a manager appears later, so chained settings do nothing.
Tween MakeValue(const glm::vec4& from, const glm::vec4& to, float duration, TweenRecord::Setter setter) {
    TweenManager* m = Manager();
    return m ? m->MakeValue(from, to, duration, std::move(setter)) : Tween();
}

Tween MakeTransform(Kind kind, Transform* transform, const glm::vec4& to, float duration,
                    bool local = false, uint8_t axes = AXIS_X | AXIS_Y | AXIS_Z) {
    TweenManager* m = Manager();
    return m ? m->MakeTransform(kind, transform, to, duration, local, axes) : Tween();
}

Tween MakePath(Transform* transform, std::span<const glm::vec3> points, float duration,
               PathType type, int subdivisions, bool local) {
    TweenManager* m = Manager();
    return m ? m->MakePath(transform, points, duration, type, subdivisions, local) : Tween();
}

}  // namespace

// The scalar travels in x, and ApplyAt hands value.x back to the setter; the setter's own type
// decides how the vector is unpacked.
Tween Tween::To(float from, float to, float duration, std::function<void(float)> setter) {
    return MakeValue(glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), duration, std::move(setter));
}

Tween Tween::To(const glm::vec3& from, const glm::vec3& to, float duration,
                std::function<void(const glm::vec3&)> setter) {
    return MakeValue(glm::vec4(from, 0), glm::vec4(to, 0), duration, std::move(setter));
}

Tween Tween::To(const glm::vec4& from, const glm::vec4& to, float duration,
                std::function<void(const glm::vec4&)> setter) {
    return MakeValue(from, to, duration, std::move(setter));
}

Tween Tween::Move(Transform* transform, const glm::vec3& to, float duration) {
    return MakeTransform(Kind::Move, transform, glm::vec4(to, 0), duration);
}

Tween Tween::LocalMove(Transform* transform, const glm::vec3& to, float duration) {
    return MakeTransform(Kind::LocalMove, transform, glm::vec4(to, 0), duration, true);
}

// The zeros only fill up the vector. The axis mask keeps ApplyAt from writing them, so y and z are
// not pulled to 0.
Tween Tween::LocalMoveX(Transform* transform, float to, float duration) {
    return MakeTransform(Kind::LocalMove, transform, glm::vec4(to, 0, 0, 0), duration, true, AXIS_X);
}

Tween Tween::LocalMoveY(Transform* transform, float to, float duration) {
    return MakeTransform(Kind::LocalMove, transform, glm::vec4(0, to, 0, 0), duration, true, AXIS_Y);
}

Tween Tween::LocalMoveZ(Transform* transform, float to, float duration) {
    return MakeTransform(Kind::LocalMove, transform, glm::vec4(0, 0, to, 0), duration, true, AXIS_Z);
}

Tween Tween::Scale(Transform* transform, const glm::vec3& to, float duration) {
    return MakeTransform(Kind::Scale, transform, glm::vec4(to, 0), duration);
}

Tween Tween::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

Tween Tween::Rotate(Transform* transform, const glm::vec3& eulerTo, float duration) {
    return MakeTransform(Kind::RotateEuler, transform, glm::vec4(eulerTo, 0), duration);
}

Tween Tween::LocalRotate(Transform* transform, const glm::vec3& eulerTo, float duration) {
    return MakeTransform(Kind::RotateEuler, transform, glm::vec4(eulerTo, 0), duration, true);
}

// The quaternion is packed into the same vec4 field the other kinds use; ApplyAt unpacks it for
// the slerp, so the kind and the packing must go together.
Tween Tween::Rotate(Transform* transform, const glm::quat& to, float duration) {
    return MakeTransform(Kind::RotateQuat, transform, TweenRecord::PackQuat(to), duration);
}

Tween Tween::LocalRotate(Transform* transform, const glm::quat& to, float duration) {
    return MakeTransform(Kind::RotateQuat, transform, TweenRecord::PackQuat(to), duration, true);
}

Tween Tween::Path(Transform* transform, std::span<const glm::vec3> points, float duration,
                  PathType type, int subdivisions) {
    return MakePath(transform, points, duration, type, subdivisions, false);
}

Tween Tween::LocalPath(Transform* transform, std::span<const glm::vec3> points, float duration,
                       PathType type, int subdivisions) {
    return MakePath(transform, points, duration, type, subdivisions, true);
}

// A null target must stop here: KillMatching compares pointers, so null would match the tweens
// that have no target.
int Tween::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Instance();
    return m && target ? m->KillMatching(target, false, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Instance();
    return m ? m->KillMatching(nullptr, true, complete) : 0;
}

// ---- settings on a handle ------------------------------------------------

TweenRecord* Tween::Record() const {
    // Looked up on each call, since the slot may since have been recycled for another tween; the
    // handle's generation tells the two apart.
    TweenManager* m = TweenManager::Instance();
    return m ? m->Find(*this) : nullptr;
}

// The start value is read when the delay runs out, so a delay set after that is ignored. Until
// then a new one replaces what is left of the old.
Tween Tween::SetDelay(float seconds) const {
    if (TweenRecord* r = Record(); r && !r->started) r->delay = std::max(seconds, 0.0f);
    return *this;
}

// Stored loops are -1 or at least 1, never 0: SetLoops(0) plays once and SetLoops(-5) plays for
// ever. Advance and Finish tell endless from counted tweens by the sign.
Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenRecord* r = Record()) {
        r->loops = loops < 0 ? -1 : std::max(loops, 1);
        r->loopType = type;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

// Clamped so that time cannot run backwards. At 0 both the delay and the motion stand still, yet
// IsPlaying() stays true.
Tween Tween::SetTimeScale(float scale) const {
    if (TweenRecord* r = Record()) r->timeScale = std::max(scale, 0.0f);
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
    if (TweenRecord* r = Record()) r->unscaled = unscaled;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

// Goes through the manager because the record also stores what kind of object the target is, and
// the two must change together.
Tween Tween::SetTarget(Object* target) const {
    if (TweenRecord* r = Record()) TweenManager::Instance()->SetTarget(*r, target);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenRecord* r = Record()) TweenManager::Instance()->Kill(*r, complete);
}

// Only the per-frame pass looks at this flag, so Complete() still finishes a paused tween.
void Tween::Pause() const {
    if (TweenRecord* r = Record()) r->paused = true;
}

void Tween::Play() const {
    if (TweenRecord* r = Record()) r->paused = false;
}

bool Tween::IsActive() const { return Record() != nullptr; }

// Also true while the delay is still counting down.
bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    return r && !r->paused;
}

float Tween::TimeScale() const {
    const TweenRecord* r = Record();
    return r ? r->timeScale : 0.0f;
}

// Falls back to 0 once the tween has ended, so read it before then.
int Tween::CompletedLoops() const {
    const TweenRecord* r = Record();
    return r ? r->completedLoops : 0;
}

}  // namespace engine
