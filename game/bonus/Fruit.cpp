/*
 * Runs a pooled fruit through its cycle: enabling resets it, Fly starts the flight, and a hit or
 * the end of its lifetime leads back to the pool. `isActive` marks flight and `isDead` a burst;
 * with neither set the fruit waits in a hand. `currentTime` is the start of whichever wait is
 * running.
 */
#include "game/bonus/Fruit.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PlayerBonus.h"
#include "game/bonus/PoolFruit.h"

namespace game {
namespace {

constexpr int MIN_SPIN = 20;
constexpr int MAX_SPIN = 50;  // excluded

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

float Spin() { return static_cast<float>(engine::Random::Range(MIN_SPIN, MAX_SPIN)); }

}  // namespace

void Fruit::OnEnable() {
    SetActive(fruitObject, true);
    if (mVolume) mVolume->SetEnabled(true);
    isDead = false;
    isActive = false;
    rotateFly = {Spin(), Spin(), Spin()};
    currentTime = engine::Time::time;
}

// Covers a fruit that leaves play without being hit; after Die `reach` is already empty and this
// does nothing.
void Fruit::OnDisable() { LeaveReach(); }

void Fruit::Fly() {
    isActive = true;
    currentTime = engine::Time::time;
}

void Fruit::Update() {
    const float dt = engine::Time::deltaTime;
    if (isActive) {
        transform()->Translate(transform()->Forward() * speed * dt);
        // Spin grows with flight speed: a draw of 30 at speed 2 turns 60 per second about that
        // axis.
        if (fruitObject) fruitObject->transform()->Rotate(rotateFly * speed * dt);
    }
    // A fruit still in a hand has not begun its flight: it waits to be thrown.
    if (!isActive && !isDead) return;
    // One delay serves both flight and burst, as Die restarts the clock: with a delay of 2, a
    // fruit hit 1.5 seconds into its flight goes back at 3.5.
    if (engine::Time::time < currentTime + delayToDisappear) return;
    SetActive(effect, false);
    if (textFruiAnim) textFruiAnim->gameObject()->SetActive(false);
    if (PoolFruit* pool = PoolFruit::Instance) pool->AddObject(gameObject());
}

void Fruit::Die() {
    if (isDead) return;
    isActive = false;
    if (mVolume) mVolume->SetEnabled(false);
    SetActive(effect, true);
    SetActive(fruitObject, false);
    currentTime = engine::Time::time;
    isDead = true;
    LeaveReach();
    // Shown afresh, the floating text plays from its start.
    if (textFruiAnim) textFruiAnim->gameObject()->SetActive(true);
    if (LevelBonus* level = LevelBonus::Instance) level->AddFruit();
}

void Fruit::LeaveReach() {
    if (PlayerBonus* player = reach.Get()) player->Forget(*this);
    reach = nullptr;
}

}  // namespace game
