#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenRecord.h"

namespace engine {

// Runs every tween once a frame, at the tween point of the frame, in the
// order the tweens were made. Records are pooled: a running tween costs no
// allocation per frame. Tweens made during the pass start moving next frame.
class TweenManager : public System {
public:
    TweenManager();

    static TweenManager* Instance();

    void Tweens() override;

    size_t ActiveCount() const;

    // Game code makes tweens through Tween's factories.
    Tween MakeValue(const glm::vec4& from, const glm::vec4& to, float duration, TweenRecord::Setter setter);
    Tween MakeTransform(TweenRecord::Kind kind, Transform* transform, const glm::vec4& to,
                        float duration, bool local = false, uint8_t axes = 0b111);
    Tween MakePath(Transform* transform, std::span<const glm::vec3> points, float duration,
                   PathType type, int subdivisions, bool local);

private:
    friend class Tween;

    Tween Create(TweenRecord::Kind kind, Transform* transform, float duration);
    TweenRecord* Find(const Tween& handle);
    void SetTarget(TweenRecord& r, Object* target);
    int KillMatching(const Object* target, bool all, bool complete);
    void Kill(TweenRecord& r, bool complete);

    void Advance(TweenRecord& r, float dt);
    void Begin(TweenRecord& r);
    // Sets the value of play `loop` at fraction t of it; false if a callback
    // ended the tween.
    bool ApplyAt(TweenRecord& r, int loop, float t);
    void Finish(TweenRecord& r);
    bool TargetGone(const TweenRecord& r) const;
    void Recycle();

    // A deque keeps records in place while callbacks create more.
    std::deque<TweenRecord> records;
    std::vector<uint32_t> running;  // creation order
    std::vector<uint32_t> freeList;
    std::vector<uint32_t> retired;
};

}  // namespace engine
