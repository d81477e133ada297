#pragma once
#include <cstdint>
#include <functional>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenPath.h"

namespace engine {

// One pooled tween of the TweenManager; reused once the tween has ended.
struct TweenRecord {
    enum class Kind : uint8_t { Value, Move, LocalMove, Scale, RotateEuler, RotateQuat, Path };
    enum class TargetKind : uint8_t { None, GameObject, Component, Transform, Other };

    uint32_t generation = 0;
    bool alive = false;
    bool started = false;
    bool finishing = false;  // a Complete from its own callbacks is not run twice
    bool paused = false;
    bool unscaled = false;
    bool local = false;
    Kind kind = Kind::Value;
    TargetKind targetKind = TargetKind::None;
    uint8_t axes = 0b111;  // LocalMove: which components of the position it drives
    Ease ease = DEFAULT_EASE;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // < 0: for ever
    int completedLoops = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // within the current play
    float timeScale = 1.0f;
    // Value, position, scale, Euler angles, or a quaternion as (x, y, z, w).
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    Ref<Transform> transform;
    Ref<Object> target;
    TweenPath path;
    // A value tween's setter in the caller's own type, so wrapping it costs
    // no allocation.
    using Setter = std::variant<std::monostate, std::function<void(float)>, std::function<void(const glm::vec3&)>,
                                std::function<void(const glm::vec4&)>>;
    Setter setter;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    static glm::vec4 PackQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    static glm::quat UnpackQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

}  // namespace engine
