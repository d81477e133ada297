#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class PlayerBonus;

// One fruit of the pool: held in a thrower's hand until thrown, then flying
// straight ahead and spinning until it is hit (a burst, the "+10" and the
// money) or its lifetime is over, when it goes back to the pool.
class Fruit : public engine::Component {
public:
    engine::Ref<engine::GameObject> fruitObject;
    engine::Ref<engine::Collider> mVolume;
    engine::Ref<engine::GameObject> effect;
    bool isActive = false;
    float speed = 0.0f;
    glm::vec3 rotateFly{0.0f};
    float delayToDisappear = 0.0f;
    bool isDead = false;
    float currentTime = 0.0f;
    engine::Ref<engine::Animator> textFruiAnim;
    // The player's reach that lists it, told when it leaves play.
    engine::Ref<PlayerBonus> reach;

    // Let go of by a thrower: it flies from here on, its lifetime with it.
    void Fly();
    // Hit by a slash; a hit fruit is dead, and a second hit does nothing.
    void Die();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LeaveReach();
};

}  // namespace game
