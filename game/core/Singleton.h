#pragma once
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The rule of every one-of-a-kind component: the first to wake becomes
// Instance, a later one destroys its own object, and only the live one
// clears Instance when it goes. Derive as `class X : public Singleton<X>`,
// or `Singleton<X, Base>` for an X built on a component class of its own.
// Frame calls are left alone here, so the world still skips an X that has
// none of its own.
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    static inline T* Instance = nullptr;

    void Awake() override { ClaimInstance(); }
    void OnDestroy() override { ReleaseInstance(); }

protected:
    // For an X with more to do at Awake: true when this one is Instance now,
    // false for a copy, whose object is already on its way out.
    bool ClaimInstance() {
        if (Instance && Instance != Self()) {
            engine::Destroy(this->gameObject());
            return false;
        }
        Instance = Self();
        return true;
    }

    // For an X with more to do at OnDestroy. A copy going away leaves the
    // live instance alone.
    void ReleaseInstance() {
        if (Instance == Self()) Instance = nullptr;
    }

private:
    T* Self() {
        static_assert(std::is_base_of_v<Singleton, T>, "T must derive from Singleton<T>");
        return static_cast<T*>(this);
    }
};

}  // namespace game
