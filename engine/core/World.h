#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"

namespace engine {

// Everything that lives in one run of the game: objects, components, systems,
// scenes, delayed calls and routines. One World is current at a time.
class World {
public:
    using SceneBuilder = std::function<void()>;
    // Whether a registered scene can be built, asked only when it matters.
    using SceneCheck = std::function<bool()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current; }

    // Runs one frame of dt seconds of real time.
    void Step(float dt);
    // Runs frames of dt until the given game or frame count has passed.
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f);

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& s = *owned;
        systems.push_back(std::move(owned));
        return s;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // With a check, the scene counts as there only while the check says so.
    void RegisterScene(std::string name, SceneBuilder builder, SceneCheck check = {});
    bool HasScene(std::string_view name) const;
    // Takes effect at the end of the frame.
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene; }

    // While a build scope is open, Awake/OnEnable of newly active components
    // wait until the outermost scope closes, so builders can set fields first
    // (the way an editor's values are in place before Awake).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    // Builds a hierarchy in a build scope and returns its root.
    static GameObject* Instantiate(const std::function<GameObject*()>& build);

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed &&
                                               (includeInactive || c->owner->activeInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed &&
                                               (includeInactive || c->owner->activeInHierarchy()))
                out.push_back(t);
        return out;
    }

    // Live counts, for tests and the frame overlay.
    size_t ObjectCount() const { return objects.size(); }
    size_t PendingInvokeCount() const { return invokes.size(); }
    size_t RoutineCount() const { return routines.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*, float);

    struct PendingInvoke {
        Ref<Component> owner;
        std::string name;
        float due;
        float rate;  // < 0: once
        uint64_t order;
        uint64_t id;
        std::function<void()> call;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine::Handle handle;
        uint32_t id;
        bool stopped;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        bool isObject;
        float due;
    };

    GameObject* AddObject(std::unique_ptr<GameObject> object);
    void AddComponent(Component* c);
    static void CallEach(const std::vector<Component*>& list, void (Component::*method)());
    void ComponentActivated(Component* c);
    void ComponentDeactivated(Component* c);
    void CloseBuildScope();
    void ProcessStarts();
    void RunInvokes();
    void RunRoutines();
    void RunDelayedDestroys();
    void ProcessDestroyed();
    void FreeObject(GameObject* object);
    void SwitchScene();
    void MarkDestroyed(GameObject* object);
    void MarkDestroyed(Component* component);

    void AddInvoke(Component* owner, std::string_view name, float delay, float rate,
                   std::function<void()> call);
    void CancelInvokes(const Component* owner, std::string_view name, bool all);
    bool HasInvoke(const Component* owner, std::string_view name) const;
    uint32_t AddRoutine(Component* owner, Routine routine);
    void StopRoutines(const Component* owner, uint32_t id, bool all);
    bool ResumeIfDue(Routine::Handle root);

    static inline World* current = nullptr;
    World* previous = nullptr;

    std::vector<std::unique_ptr<System>> systems;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    // Those whose FixedUpdate, Update or LateUpdate may do something, in
    // creation order.
    std::vector<Component*> fixedUpdaters, updaters, lateUpdaters;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<Component>> pendingStart;
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    std::vector<PendingInvoke> invokes;
    std::vector<RunningRoutine> routines;
    std::vector<DelayedDestroy> delayedDestroys;
    uint64_t invokeOrder = 0;
    uint32_t nextRoutineId = 1;
    int buildDepth = 0;
    float fixedAccumulator = 0.0f;

    struct Scene {
        SceneBuilder build;
        SceneCheck check;
    };
    std::map<std::string, Scene, std::less<>> scenes;
    std::string activeScene;
    std::string requestedScene;
    std::shared_ptr<AsyncOperation> requestedOperation;
};

}  // namespace engine
