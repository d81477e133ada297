#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IPlayer.h"
#include "game/core/IRequiredRefs.h"
#include "game/hunt/Character.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Joystick;
class MeshRenderer;
class Slider;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

class Flourish;
class Gun;
class Vent;

// The killer the user steers: walks with the joystick, wears the equipped
// skin, hat, pet and weapon, and carries out what the world-space buttons
// start (knife or gun kill, broom sweep, a vent trip). Its trigger contacts
// tell what it touches to show or hide their buttons.
class Player : public Character, public IPlayer, public IRequiredRefs {
public:
    static constexpr float APPROACH_SPEED = 10.0f;
    static constexpr float REACH = 1.0f;
    static constexpr float TURN_BLEND = 0.6f;
    static constexpr float TIME_BROOM = 5.0f;
    static constexpr float BROOM_SINK_SPEED = 0.01f;
    static constexpr size_t TOUCH_CAPACITY = 16;  // crewmates or vents touched at once, with room to spare
    static constexpr float TIME_STEP_CLIP = 3.0f;
    // World heights inside a vent and on climbing out of one.
    static constexpr float VENT_DEPTH = -0.5f;
    static constexpr float VENT_EXIT_HEIGHT = -0.113f;
    static constexpr float TIME_MOVE_VENT = 0.5f;

    engine::Ref<engine::Joystick> joystick;
    float speed = 0.0f;
    glm::vec4 color{1.0f};
    engine::Ref<engine::MeshRenderer> bodyRender;
    engine::Ref<engine::MeshRenderer> backPack;
    engine::Ref<engine::Animator> handAnim;
    engine::Ref<engine::Animator> bodyAnim;
    engine::Ref<engine::SphereCollider> radar;  // built disabled; enabled while the level runs
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> targetBroom;
    bool isAttack = false;
    engine::Ref<engine::GameObject> trail;
    bool inVent = false;
    std::vector<std::shared_ptr<engine::AudioClip>> clipSteps;
    engine::Ref<engine::AudioSource> stepSource;
    float timeChangeStepClip = 0.0f;
    engine::Ref<engine::GameObject> broom_1;
    engine::Ref<engine::GameObject> broom_2;
    engine::Ref<engine::Transform> weaponRoot;
    engine::Ref<engine::Transform> hatRoot;
    engine::Ref<engine::Transform> petRoot;
    engine::Ref<Gun> currentGun;
    bool isBroom = false;
    float timeBroom = TIME_BROOM;
    engine::Ref<engine::Transform> canvasBroomProcess;
    engine::Ref<engine::Slider> sliderBroom;
    engine::Ref<engine::GameObject> smokeBroom;
    engine::Ref<engine::GameObject> currentWeapon;
    engine::Ref<engine::GameObject> currentPet;
    engine::Ref<engine::GameObject> currentHat;
    engine::Ref<engine::GameObject> lightPoint;
    engine::Ref<engine::GameObject> effectKey;
    // Optional: the look of a kill landing, at the victim.
    engine::Ref<Flourish> slashEffect;
    engine::Ref<Flourish> shotEffect;
    engine::Ref<Vent> currentVent;
    // The vents touched now, once for each of the player's colliders on it.
    std::vector<engine::Ref<Vent>> ventsTouched;
    // The crewmates' colliders touched now, likewise: a player in a vent
    // cannot kill, and gets their buttons back on climbing out.
    std::vector<engine::Ref<engine::GameObject>> crewTouched;

    void SetTargetToKill(engine::Transform* _target);
    void SetTargetToBroom(engine::Transform* _target);
    // Called by the attack animations' events.
    void GunFire();
    void TargetDie();
    void StopAttack();

    void JumpVent(Vent* _vent);
    void MoveToOtherVent();
    void MoveOtherVent(Vent* _vent);
    // Sliding underground to another vent, until it climbs out there.
    bool IsMovingVent() const { return isMoveVent; }
    bool Touches(const Vent* vent) const;

    void LoadLayout() override;
    void LoadWeapon() override;
    void ReturnObject() override;
    void ShowRadar();

    void Move() override;
    void MoveToKill();
    void FireToKill();
    void Attack();
    void MoveToBroom();
    void Broom();
    void StopBroom();
    void PlayAudioStep();

    // IPlayer
    void SetLightPoint(bool active) override;
    void HideHat() override;

    // Walking, touching and the attack events that kill; the rest are looks
    // (skin, hat, pet, weapon, brooms, effects) it can go without.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

private:
    // One frame of the walk toward goal (knife and broom approach); true
    // once within reach.
    bool Approach(const glm::vec3& goal);
    void Halt();
    void SetSpeedParameter(float value);
    void TintColourCopies();
    void SetHeight(float y);
    void ShowKillButtons(bool shown);
    void LandHit(const glm::vec3& at);

    bool isMoveVent = false;
};

}  // namespace game
