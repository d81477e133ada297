#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ease.h"

namespace engine {

class Object;
class Transform;
struct TweenRecord;

enum class LoopType { Restart, Yoyo };
enum class PathType { CatmullRom, Linear };

// Handle to a tween run by the TweenManager. A copy is cheap; it reads as
// inactive once the tween has completed or was killed, and every setting on
// an inactive handle does nothing, so game code may keep it around.
//
// Transform tweens read their start value when they start (after the delay)
// and stop quietly when the transform's object is destroyed. Everything runs
// on scaled game time unless SetUpdate(true) asks for unscaled time.
class Tween {
public:
    Tween() = default;

    static Tween To(float from, float to, float duration, std::function<void(float)> setter);
    static Tween To(const glm::vec3& from, const glm::vec3& to, float duration,
                    std::function<void(const glm::vec3&)> setter);
    // Colours and other four-component values.
    static Tween To(const glm::vec4& from, const glm::vec4& to, float duration,
                    std::function<void(const glm::vec4&)> setter);

    static Tween Move(Transform* transform, const glm::vec3& to, float duration);
    static Tween LocalMove(Transform* transform, const glm::vec3& to, float duration);
    // One axis of the local position; the other two stay free for others.
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    static Tween Scale(Transform* transform, const glm::vec3& to, float duration);
    static Tween Scale(Transform* transform, float to, float duration);
    // Euler angles in degrees, interpolated as given: a target of several
    // whole turns turns that often.
    static Tween Rotate(Transform* transform, const glm::vec3& eulerTo, float duration);
    static Tween LocalRotate(Transform* transform, const glm::vec3& eulerTo, float duration);
    // Shortest way round.
    static Tween Rotate(Transform* transform, const glm::quat& to, float duration);
    static Tween LocalRotate(Transform* transform, const glm::quat& to, float duration);
    // From the current position through every point, at even speed along the
    // curve; each segment is measured with `subdivisions` pieces.
    static Tween Path(Transform* transform, std::span<const glm::vec3> points, float duration,
                      PathType type = PathType::CatmullRom, int subdivisions = 10);
    static Tween LocalPath(Transform* transform, std::span<const glm::vec3> points,
                           float duration, PathType type = PathType::CatmullRom,
                           int subdivisions = 10);

    // Kills every tween whose target is this object; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

    Tween SetDelay(float seconds) const;
    // Number of plays; -1 plays for ever. Yoyo plays every other one backwards.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetEase(Ease ease) const;
    Tween SetTimeScale(float scale) const;
    // true: runs on unscaled time, so it goes on while the game is paused.
    Tween SetUpdate(bool unscaled) const;
    // Called after each change of the value, the final one included.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    // Ties the tween to an object: killed with Kill(target), and stopped
    // quietly once the object is destroyed (give a component whose callbacks
    // the tween calls). Transform tweens start with their transform as target.
    Tween SetTarget(Object* target) const;

    // Stops the tween; with complete it first jumps to its end and calls
    // OnComplete (once, even for endless loops).
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;
    float TimeScale() const;
    // Plays completed so far.
    int CompletedLoops() const;

    bool operator==(const Tween& other) const = default;

private:
    friend class TweenManager;
    Tween(uint32_t index, uint32_t generation) : index(index), generation(generation) {}
    TweenRecord* Record() const;

    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live tween
};

}  // namespace engine
