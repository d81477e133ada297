#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// Behaviour attached to a GameObject. The World calls the lifecycle methods:
// Awake once when first active in the hierarchy, OnEnable each time it becomes
// enabled and active, Start once before its first Update, then FixedUpdate per
// physics step and Update/LateUpdate per frame; OnDisable and OnDestroy at the
// end. Trigger events reach disabled components too.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world calls these only on components whose class overrides them.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Named delayed calls on game time. They keep running while the component
    // is disabled and stop when it is destroyed.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Staged routines. They run at once to their first wait, and stop when the
    // component is destroyed or its object leaves the active hierarchy.
    uint32_t StartCoroutine(Routine routine);
    void StopCoroutine(uint32_t id);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class World;

    static constexpr uint8_t IDLE_FIXED = 1, IDLE_UPDATE = 2, IDLE_LATE = 4;
    // Which of the per-frame calls T leaves as they are here: empty.
    template <class T>
    static constexpr uint8_t IdleCalls() {
        using Call = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Call> ? IDLE_FIXED : 0) |
               (std::is_same_v<decltype(&T::Update), Call> ? IDLE_UPDATE : 0) |
               (std::is_same_v<decltype(&T::LateUpdate), Call> ? IDLE_LATE : 0);
    }

    GameObject* owner = nullptr;
    uint8_t idle = 0;  // IdleCalls of its class
    bool isEnabled = true;
    bool awoken = false;
    bool enableDelivered = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace engine

// Component's inline members need the whole GameObject.
#include "engine/core/GameObject.h"
