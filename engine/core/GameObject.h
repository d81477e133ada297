/*
 * Defines the scene node, which owns its components and embeds its transform, along with typed
 * searches over both. The hierarchy lives in the transforms, so searches up and down follow
 * Transform links and step back to the node at each stop. Components are matched by dynamic_cast,
 * so asking for a base class also finds derived ones, while those marked destroyed are skipped.
 * Component's own lookups are defined at the end, where GameObject is complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A named node of the scene: tag, layer, active flag, transform, components.
// Created through GameObject::Create; owned by the World.
class GameObject : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &ownTransform; }
    const Transform* transform() const { return &ownTransform; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return activeHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Constructs the component and gives ownership to this object; the returned pointer is only
    // borrowed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        // The concrete type T is known only here, and the value must be in place before Attach
        // hands the component to the World and possibly activates it.
        c->idle = Component::IdleCalls<T>();
        Attach(std::move(owned));
        return c;
    }
    // The first match in list order wins; nullptr when there is none. The object's own active
    // state plays no part.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Searches depth first, beginning with this object, so a match here beats one in a child, and
    // a match deep in the first child beats one directly on the second.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive node closes its whole branch, since nothing below it can be active in the
        // hierarchy.
        if (!includeInactive && !activeHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : ownTransform.Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Begins with this object and climbs to the root; unlike the search through children it does
    // not look at active flags.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &ownTransform; t; t = t->Parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    // The raw list: it still contains components marked destroyed, which the typed lookups leave
    // out.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // First active object with this name, or a path "Root/Child".
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool IsDestroyed() const { return destroyed; }
    bool SurvivesSceneLoad() const { return survivesLoad; }

private:
    friend class World;
    // Transform calls ParentChanged after relinking.
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void ParentChanged();
    void PropagateActive(bool parentActive);
    // Appends to one shared vector through the whole recursion, so a node's components come before
    // those of its descendants.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (Transform* child : ownTransform.Children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    // Held by value, so its address stays fixed for the object's lifetime and other transforms can
    // point at it. Declared before the components, it is destroyed after them and remains valid
    // while their destructors run.
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    // The object's own switch, kept apart from the effective state below: a child with active true
    // under an inactive parent has activeHierarchy false, and comes back when the parent does.
    bool active = true;
    bool activeHierarchy = true;
    bool destroyed = false;
    bool survivesLoad = false;
    bool freed = false;  // OnDestroy already delivered
};

// Destruction happens at the end of the frame; with a delay, that many
// seconds of game time later.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Keeps the object (moved to the root) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// These go through owner, which Attach sets only after the component has been constructed, so a
// component's constructor must not call them.
inline Transform* Component::transform() const { return owner->transform(); }
template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

}  // namespace engine
