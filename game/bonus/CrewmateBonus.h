#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/CrewHats.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class Fruit;
class HandThrowFruit;

// A fruit thrower of the bonus level: walks between its path's points
// without turning, and throws fruit from the pool along its heading, at
// first one at a time from either hand and ever faster until, at its top
// rate, every throw sends one from each hand.
class CrewmateBonus : public engine::Component, public IRequiredRefs {
public:
    static constexpr int32_t NUM_HATS = 19;
    static constexpr float ARRIVED = 0.5f;

    engine::Ref<engine::Animator> mAnim;
    engine::Ref<HandThrowFruit> hand;
    float moveSpeed = 0.0f;
    glm::vec4 color{1.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    // The gloves; they wear the backpack's tinted copy.
    std::vector<engine::Ref<engine::MeshRenderer>> handRender;
    engine::Ref<engine::Transform> LeftHand;
    engine::Ref<engine::Transform> RightHand;
    std::vector<engine::Ref<engine::GameObject>> listHats;  // the hats worn so far, named "0" to "18"
    CrewHats::Maker makeHat;  // builds a hat not worn before
    float minDelayThrow = 0.0f;
    float maxDelayThrow = 0.0f;
    float speedDecreDelay = 0.0f;
    float delayThrow = 0.0f;
    float currentTimeThrow = 0.0f;
    std::vector<engine::Ref<engine::Transform>> listPath;
    int32_t currentNode = 0;
    // The fruit in each hand, until it is thrown.
    engine::Ref<Fruit> currentLeftFruit;
    engine::Ref<Fruit> currentRightFruit;

    void SetColor();
    void RandomHat();
    void Move();
    void PlayThrowAnim();
    void ThrowFruit(int32_t _hand);
    void EndThrow();

    // Walking, the path and the hands; the colour, the hats and the gloves
    // are looks it can go without.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;

private:
    // Fills an empty hand from the pool; false when the pool is dry.
    bool Load(engine::Ref<Fruit>& slot, engine::Transform* anchor);
};

}  // namespace game
