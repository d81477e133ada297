#pragma once
#include <cstring>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject, local to its parent.
// Left-handed: +x right, +y up, +z forward. Euler angles are degrees, applied
// roll (z), then pitch (x), then yaw (y).
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    GameObject* gameObject() const { return owner; }

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) { Assign(localPosition, p); }
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q) { Assign(localRotation, glm::normalize(q)); }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) { Assign(localScale, s); }
    glm::vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(const glm::vec3& e) { SetLocalRotation(FromEuler(e)); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& e) { SetRotation(FromEuler(e)); }
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Turns so that +z points along the direction (no-op for a zero vector).
    void SetForward(const glm::vec3& direction, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }
    // Rotates by Euler angles about the local axes.
    void Rotate(const glm::vec3& euler) { SetLocalRotation(localRotation * FromEuler(euler)); }

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const {
        return glm::inverse(Rotation()) * d;
    }

    Transform* Parent() const { return parent; }
    // Keeps the world pose by default; with worldPositionStays false the local
    // values are kept and the world pose follows the new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return children[index]; }
    const std::vector<Transform*>& Children() const { return children; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsChildOf(const Transform* other) const;

    // Moves on whenever this transform's local pose changes; physics uses it
    // to see that game code moved an object.
    uint32_t Version() const { return version; }
    // Moves on whenever the world pose may have changed (this transform or
    // one above it moved or was reparented): one look, where walking the
    // chain's versions costs a visit per ancestor.
    uint32_t WorldVersion() const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    // Angles in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class World;
    void Touch() {
        ++version;
        MarkStale();
    }
    // Writing the value already there is no change: the version stays, and
    // what watches it (physics, the world pose below) has nothing to redo.
    // Compared bit for bit, so -0 over 0 still counts.
    template <typename T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Touch();
    }
    void MarkStale();
    void RefreshWorld() const;

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    uint32_t version = 0;

    // The world pose, worked out when first asked for after a change here or
    // above. A stale transform's descendants are all stale too, so marking
    // stops at the first one already marked.
    mutable glm::mat4 world{1.0f};
    mutable glm::mat4 worldInverse{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale{1.0f};
    mutable bool worldStale = true;
    mutable uint32_t worldVersion = 0;  // counts refreshes of the world pose
    mutable bool inverseStale = true;
};

}  // namespace engine
