#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hunt/IPlayerFollower.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Player;

// A cosmetic companion on a pooled pet model: it chases the player's pet
// anchor, hops while it runs, flashes its eyes and, where the model has one,
// breathes fire every few seconds. The player that takes it sets it free in
// the world; a pet shown elsewhere (a preview) stays where it is put.
class Pet : public engine::Component, public IPlayerFollower {
public:
    static constexpr float NEAR_ENOUGH = 0.3f;
    static constexpr float RUN_SPEED = 2.0f;
    static constexpr float TURN_BLEND = 0.8f;
    static constexpr float TIME_BLINK = 0.2f;
    static constexpr float TIME_BETWEEN_BREATHS = 10.0f;
    static constexpr float TIME_BREATH = 1.0f;

    engine::Ref<engine::Animator> mAnim;  // float "Speed"; may be none
    engine::Ref<Player> mainPlayer;       // nothing moves while none
    std::vector<engine::Ref<engine::GameObject>> eyes;
    std::vector<engine::Ref<engine::GameObject>> trailsObj;
    bool redEye = true;
    float timeBlinkEye = TIME_BLINK;
    engine::Ref<engine::GameObject> fireBreath;
    float durationShowBreathFire = TIME_BREATH;
    float timeToShowBreathFire = TIME_BETWEEN_BREATHS;

    void SetPlayer(Player* _player) override;
    void BlinkEyes();
    void ShowFireBreath();
    void HideFireBreath();
    void ShowTrail();
    void HideTrail();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetSpeed(float value);
    void SetTrails(bool active);
};

}  // namespace game
