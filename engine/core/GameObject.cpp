/*
 * Creates scene nodes, switches them on and off, looks them up and requests their destruction,
 * with the current World holding the objects and receiving component events. A node is active in
 * the hierarchy when its own flag and its parent's effective state are both true; SetActive and a
 * change of parent recompute this and push it down the subtree. World::Current() is used without a
 * null check, so a world must be current first.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), ownTransform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = World::Current();
    // The constructor is private, which rules out make_unique here.
    GameObject* object = world->AddObject(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // Local values are kept, so the new object sits at the parent's origin. SetParent also calls
    // ParentChanged, which makes the object inactive under an inactive parent.
    if (parent) object->ownTransform.SetParent(parent, false);
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before the World hears of the component, since the calls below may run code
    // that asks for it.
    c->owner = this;
    components.push_back(std::move(component));
    World::Current()->AddComponent(c);
    if (activeHierarchy) World::Current()->ComponentActivated(c);
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    const Transform* parent = ownTransform.Parent();
    // A root counts as having an active parent, so its own flag decides alone.
    PropagateActive(!parent || parent->gameObject()->activeHierarchy);
}

void GameObject::ParentChanged() {
    const Transform* parent = ownTransform.Parent();
    PropagateActive(!parent || parent->gameObject()->activeHierarchy);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && active;
    // With the effective state unchanged, nothing below can change either, so the walk stops.
    // Setting a child's flag under an inactive parent ends here without callbacks.
    if (now == activeHierarchy) return;
    // Stored before the callbacks run, so a nested SetActive compares against the new state.
    activeHierarchy = now;
    World* world = World::Current();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        if (now)
            world->ComponentActivated(components[i].get());
        else
            world->ComponentDeactivated(components[i].get());
        // The nested call has already walked the components and children with the newer state;
        // going on would deliver outdated events.
        if (activeHierarchy != now) return;  // a callback flipped us back
    }
    for (size_t i = 0; i < ownTransform.ChildCount(); ++i)
        ownTransform.GetChild(i)->gameObject()->PropagateActive(now);
}

GameObject* GameObject::Find(std::string_view name) {
    const size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (const auto& o : World::Current()->Objects()) {
        // The name's length first: it sits at the front of the object, the
        // flags lie past the transform, and most names differ in length.
        if (o->name.size() != head.size() || o->name != head || o->destroyed || !o->activeHierarchy) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->ownTransform.Parent()) continue;  // a path starts at a root
        // For "Root/Child", head is "Root" and the rest goes to Transform::Find. If that fails or
        // ends at an inactive object, the search goes on with the next root of the same name.
        if (Transform* t = o->ownTransform.Find(name.substr(slash + 1));
            t && t->gameObject()->activeHierarchy)
            return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : World::Current()->Objects())
        if (!o->destroyed && o->activeHierarchy && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : World::Current()->Objects())
        if (!o->destroyed && o->activeHierarchy && o->tag == tag) out.push_back(o.get());
    return out;
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    World* world = World::Current();
    // A delayed request holds a Ref, so an object freed in the meantime reads as none. A zero or
    // negative delay marks the object at once.
    if (delay > 0.0f)
        world->delayedDestroys.push_back({Ref<Object>(object), true, Time::time + delay});
    else
        world->MarkDestroyed(object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    World* world = World::Current();
    if (delay > 0.0f)
        world->delayedDestroys.push_back({Ref<Object>(component), false, Time::time + delay});
    else
        world->MarkDestroyed(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Leaves the parent first, keeping the world pose, so the object no longer hangs below one
    // that a load may remove. The flag is set on this object only, not on its children.
    object->ownTransform.SetParent(nullptr, true);
    object->survivesLoad = true;
}

}  // namespace engine
