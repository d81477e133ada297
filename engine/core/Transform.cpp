/*
 * Keeps local position, rotation and scale as the source and derives the world pose from them on
 * demand. A local change marks the node and its descendants stale; the next read of a world value
 * refreshes the node after its ancestors. World-space setters convert into the parent's space and
 * store the result locally. SetParent relinks the tree first and then informs the owning
 * GameObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Brings an angle into [0, 360): -90 becomes 270. Values within 1e-4 of 360 snap to 0, so rounding
// noise just below zero does not read as nearly a full turn.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& e) {
    const glm::vec3 r = glm::radians(e);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This entry is -sin(x) in the product above. Rounding can push it slightly past 1, where asin
    // would return NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be told
    // apart. Roll is then set to 0 and yaw takes the whole turn: pitch 90, yaw 30, roll 10 reads
    // back as yaw 20, roll 0.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::MarkStale() {
    if (worldStale) return;
    worldStale = true;
    // The inverse is computed through LocalToWorldMatrix, so it is never fresh while the world
    // pose is stale; the early return above relies on that.
    inverseStale = true;
    for (Transform* child : children) child->MarkStale();
}

void Transform::RefreshWorld() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    if (parent) {
        // Must come first: this call refreshes a stale parent, and the next two lines read the
        // parent's cached fields directly.
        world = parent->LocalToWorldMatrix() * local;
        worldRotation = parent->worldRotation * localRotation;
        // Multiplied axis by axis without regard to rotation. Under a parent scaled (2, 1, 1), a
        // child turned 90 degrees about z still reports (2, 1, 1), although its own y axis is the
        // one stretched.
        worldScale = parent->worldScale * localScale;
    } else {
        world = local;
        worldRotation = localRotation;
        worldScale = localScale;
    }
    worldStale = false;
    ++worldVersion;
}

// Staleness reaches every descendant of what moved, and only a stale pose is
// refreshed, so the count moves exactly when a version on the way up did.
uint32_t Transform::WorldVersion() const {
    if (worldStale) RefreshWorld();
    return worldVersion;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (worldStale) RefreshWorld();
    return world;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    if (inverseStale) {
        worldInverse = glm::inverse(LocalToWorldMatrix());
        inverseStale = false;
    }
    return worldInverse;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::Rotation() const {
    if (worldStale) RefreshWorld();
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::LossyScale() const {
    if (worldStale) RefreshWorld();
    return worldScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::SetForward(const glm::vec3& direction, const glm::vec3& worldUp) {
    if (glm::dot(direction, direction) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // A direction almost parallel to up leaves the sideways axis undefined, so looking straight up
    // or down uses +z as up instead.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // quatLookAtLH builds a rotation whose +z is f, matching our handedness.
    SetRotation(glm::quatLookAtLH(f, up));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    SetForward(target - Position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read before the links change; afterwards it would be worked out against
    // the new parent.
    const glm::vec3 p = Position();
    const glm::quat r = Rotation();
    const glm::vec3 s = LossyScale();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        const glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Divides by the new parent's scale while keeping its sign: world scale 3 under a parent
        // scale of -2 gives -1.5. The floor of 1e-6 avoids a division by zero, and an axis where
        // the parent's scale is 0 ends up as 0.
        SetLocalScale(s / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps));
    }
    // Needed even when no local value changed, because Assign then marks nothing while the new
    // parent still alters the world pose.
    Touch();
    // Comes last, since it may run activation callbacks, which should see the finished links and
    // pose.
    owner->ParentChanged();
}

// Matches names only, inactive objects included. Of several children with the same name, each is
// tried until one contains the rest of the path, so "A/B" finds B under a second A if the first
// has none.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name == head) {
            if (slash == std::string_view::npos) return child;
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    const auto& s = parent->children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& s = parent->children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts positions after removal and is capped at the end: in [A, B, C], moving A to
    // 1 gives [B, A, C], and moving it to 99 gives [B, C, A].
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

// A transform counts as a child of itself, and SetParent uses this to refuse cycles.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

}  // namespace engine
