/*
 * Moves the player by joystick until a target takes over. Update walks it to a victim or a body
 * and attacks or sweeps, while FixedUpdate turns the stick into velocity. An attack is finished by
 * events of the hand animation, which end the victim and then clear `target` and `isAttack`.
 * Trigger contacts are looked up by tag in a table whose functions show and hide the buttons of
 * what is touched. The touched crew and vents are remembered, because `inVent` suspends steering
 * and targeting and the buttons must be right again on climbing out.
 */
#include "game/hunt/Player.h"

#include <algorithm>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Nlerp.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/core/Sfx.h"
#include "game/hunt/Billboard.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Door.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/IPlayerFollower.h"
#include "game/hunt/Gun.h"
#include "game/hunt/IBroomTarget.h"
#include "game/hunt/IKillTarget.h"
#include "game/hunt/ILevelHud.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/LightOff.h"
#include "game/hunt/Vent.h"

namespace game {
namespace {

int32_t LevelNumber() { return LevelManager::Instance ? LevelManager::Instance->level : 0; }

// What touching a door's switch or the light switch does; `touching` is
// false when the contact ends. A door's switch is a child of the door.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetActive(engine::Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

void ResetLocalPose(engine::Transform* t) {
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

void Player::Start() {
    // Touches come and go all level long; the lists never need to grow in play.
    crewTouched.reserve(TOUCH_CAPACITY);
    ventsTouched.reserve(TOUCH_CAPACITY);
    // A failed check ends the setup here: the player is not registered as mPlayer, and gets no
    // outfit or weapon.
    if (!RequiredRefs::Check(*this)) return;
    GameManager::Instance->mPlayer = this;
    // A retried level went dark before the player had joined.
    SetLightPoint(GameManager::Instance->isLightOff);
    TintColourCopies();
    SetActive(handAnim.Get(), false);
    // StopAttack is what clears `isAttack`; until it fires, Move returns early and no further
    // attack starts.
    if (handAnim) {
        handAnim->AddEventHandler("GunFire", [this] { GunFire(); });
        handAnim->AddEventHandler("TargetDie", [this] { TargetDie(); });
        handAnim->AddEventHandler("StopAttack", [this] { StopAttack(); });
    }
    LoadLayout();
    LoadWeapon();
}

void Player::ListRequired(RequiredRefs& refs) const {
    refs.Require(mBody, "mBody");
    refs.Require(joystick, "joystick");
    refs.Require(radar, "radar");
    refs.Require(handAnim, "handAnim");
}

// Only the body's second material takes the player's colour, so a body with a single material
// keeps its own look.
void Player::TintColourCopies() {
    if (bodyRender) {
        auto& copies = bodyRender->materials();
        if (copies.size() > 1) copies[1]->SetColor(color);
    }
    if (backPack)
        if (engine::Material* m = backPack->material()) m->SetColor(color);
}

// Clears the shared pointer only while it still names this player, so a player that registered
// later is not wiped out.
void Player::OnDestroy() {
    if (GameManager::Instance && GameManager::Instance->mPlayer == this) GameManager::Instance->mPlayer = nullptr;
}

// ---- dressing ----

void Player::LoadLayout() {
    GameManager* gm = GameManager::Instance;
    Dress(bodyRender.Get(), currentHat, hatRoot.Get());
    // The previous pet is hidden and handed back before another is fetched, so the method can run
    // again after the first dressing.
    if (currentPet) {
        currentPet->SetActive(false);
        gm->ReturnPet(currentPet->transform());
    }
    currentPet = gm->GetPet(gm->currentPet);
    if (currentPet) {
        // Placed at the pet root, then left free to follow on its own.
        currentPet->transform()->SetParent(petRoot.Get(), /*worldPositionStays=*/false);
        // The zero pose is relative to petRoot, so it has to be set before the parent is dropped;
        // after that it would mean the world's origin.
        ResetLocalPose(currentPet->transform());
        currentPet->SetActive(true);
        currentPet->transform()->SetParent(nullptr);
        if (auto* pet = currentPet->GetComponent<IPlayerFollower>()) pet->SetPlayer(this);
    }
}

void Player::LoadWeapon() {
    GameManager* gm = GameManager::Instance;
    if (currentWeapon) {
        currentWeapon->SetActive(false);
        currentWeapon = nullptr;
    }
    // Stays null with a knife, which is how TargetDie and LandHit tell a cut from a shot.
    currentGun = nullptr;
    if (gm->currentWeapon == static_cast<int32_t>(TypeWeapon::Gun)) {
        // Weapon levels start at 1 while the lookup is asked for a number from 0: level 1 asks for
        // 0, level 3 for 2.
        currentWeapon = gm->GetGun(gm->currentGun.level - 1);
        if (currentWeapon) currentGun = currentWeapon->GetComponent<Gun>();
    } else {
        currentWeapon = gm->GetKnife(gm->currentKnife.level - 1);
    }
    if (!currentWeapon) return;
    currentWeapon->transform()->SetParent(weaponRoot.Get(), /*worldPositionStays=*/false);
    currentWeapon->SetActive(true);
    ResetLocalPose(currentWeapon->transform());
    currentWeapon->transform()->SetLocalScale(glm::vec3(1.0f));
}

// Gives the borrowed weapon, hat and pet back to the GameManager. LevelManager calls it when it
// shows the result, a moment after the level has ended.
void Player::ReturnObject() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (bodyAnim) bodyAnim->SetEnabled(false);
    // The handles are dropped with the models, so nothing is given back twice.
    if (currentWeapon) {
        if (gm->currentWeapon == static_cast<int32_t>(TypeWeapon::Gun))
            gm->ReturnGun(currentWeapon->transform());
        else
            gm->ReturnKnife(currentWeapon->transform());
        currentWeapon = nullptr;
        currentGun = nullptr;
    }
    if (currentHat) {
        gm->ReturnHat(currentHat->transform());
        currentHat = nullptr;
    }
    if (currentPet) {
        gm->ReturnPet(currentPet->transform());
        currentPet = nullptr;
    }
}

void Player::SetLightPoint(bool active) { SetActive(lightPoint, active); }

void Player::HideHat() { SetActive(currentHat, false); }

// ---- per frame ----

void Player::Update() {
    if (canvasBroomProcess) FaceMainCamera(canvasBroomProcess.Get());
    const GameState state = GameManager::Instance->gameState;
    if (state == GameState::GameOver) {
        Halt();
        return;
    }
    if (state != GameState::Running) {
        if (radar) radar->SetEnabled(false);
        return;
    }
    // A frame without game time (a pause) moves nothing, not even the turn
    // toward a target, which blends by the frame.
    if (engine::Time::deltaTime <= 0.0f) return;
    ShowRadar();
    // Inside a vent neither targets nor idling are handled: JumpVent and the slide's tween alone
    // place the player.
    if (!joystick || inVent) return;
    // A victim comes before a body to sweep. Both branches return ahead of the idle check, whose
    // Halt would undo the walking speed that Approach gives the animator.
    if (target) {
        if (GameManager::Instance->currentWeapon == static_cast<int32_t>(TypeWeapon::Gun))
            FireToKill();
        else
            MoveToKill();
        return;
    }
    if (targetBroom) {
        MoveToBroom();
        return;
    }
    if (glm::length(joystick->Direction()) == 0.0f) {
        Halt();
        // With the countdown at zero, the first step after standing still sounds at once instead
        // of waiting out the rest of the interval.
        timeChangeStepClip = 0.0f;
    }
}

void Player::FixedUpdate() {
    if (GameManager::Instance->gameState == GameState::GameOver) {
        Halt();
        return;
    }
    // A centred stick never reaches Move, since a zero vector gives no direction to face; Update
    // deals with standing still.
    if (!inVent && joystick && glm::length(joystick->Direction()) > 0.0f) Move();
}

void Player::Halt() {
    SetActive(trail, false);
    // Move passes the length of a velocity, which is never negative, so -1 cannot be mistaken for
    // slow walking.
    SetSpeedParameter(-1.0f);
    if (mBody) {
        mBody->SetVelocity(glm::vec3(0.0f));
        mBody->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Player::SetSpeedParameter(float value) {
    if (bodyAnim) bodyAnim->SetFloat(Constant::ANIM_SPEED, value);
}

void Player::ShowRadar() {
    if (radar) radar->SetEnabled(true);
}

void Player::Move() {
    // The stick is ignored during an attack. During a sweep it breaks the sweep off, which also
    // forgets the body as a target.
    if (isAttack) return;
    if (isBroom) StopBroom();
    SetActive(trail, true);
    PlayAudioStep();
    const glm::vec2 d = joystick->Direction();
    // Read before the new velocity is set, so the animator gets the speed that the last physics
    // step left the body with, not the one asked for.
    if (mBody) SetSpeedParameter(glm::length(mBody->velocity()));
    transform()->SetForward({d.x, 0.0f, d.y});
    // The fixed step is a factor of the velocity, so `speed` is not in units per second: a speed
    // of 250 with the stick half out and a step of 0.02 gives 250 * 0.5 * 0.02 = 2.5 units per
    // second.
    if (mBody) mBody->SetVelocity(transform()->Forward() * speed * glm::length(d) * engine::Time::fixedDeltaTime);
}

// Counts down in physics steps and plays one clip each time the interval has run out, so the
// rhythm holds whatever the frame rate.
void Player::PlayAudioStep() {
    timeChangeStepClip -= engine::Time::fixedDeltaTime;
    if (timeChangeStepClip > 0.0f) return;
    if (stepSource && clipSteps.size() >= 2) {
        // The upper bound is exclusive, so this picks clip 0 or 1, and the size check above guards
        // both.
        stepSource->clip = clipSteps[static_cast<size_t>(engine::Random::Range(0, 2))];
        stepSource->Play();
    }
    timeChangeStepClip = TIME_STEP_CLIP;
}

// ---- killing ----

void Player::SetTargetToKill(engine::Transform* _target) {
    // A target accepted in here would lie waiting and send the player off the moment it climbed
    // out. SetTargetToBroom refuses for the same reason.
    if (inVent) return;
    target = _target;
}

void Player::SetTargetToBroom(engine::Transform* _target) {
    if (inVent) return;
    targetBroom = _target;
}

// Takes one frame's walk straight toward `goal`, turning on the way, and tells whether the player
// is now within REACH. Callers repeat it each frame until it returns true.
bool Player::Approach(const glm::vec3& goal) {
    SetSpeedParameter(1.0f);
    const glm::vec3 from = transform()->Position();
    const glm::vec3 offset = goal - from;
    const float gap = glm::length(offset);
    const float step = APPROACH_SPEED * engine::Time::deltaTime;
    // The last step is cut to land on the goal: with a step of 0.1 and a gap of 0.08 the player
    // stops there rather than overshooting. A gap of zero takes the same path and so is never
    // divided by.
    const glm::vec3 now = gap <= step ? goal : from + offset / gap * step;
    transform()->SetPosition(now);
    // On the goal itself there is no direction left to normalize, so the rotation stays as it is.
    if (now != goal) {
        const glm::quat look = glm::quatLookAtLH(glm::normalize(goal - now), glm::vec3(0, 1, 0));
        transform()->SetRotation(engine::Nlerp(transform()->Rotation(), look, TURN_BLEND));
    }
    return glm::distance(now, goal) <= REACH;
}

void Player::MoveToKill() {
    if (isAttack) return;
    const glm::vec3 t = target->Position();
    // The goal takes the player's own height, so a target standing higher or lower does not lift
    // the player, and REACH is measured along the floor.
    if (Approach({t.x, transform()->Position().y, t.z})) {
        // Update calls this every frame while the target lasts; the flag makes the attack trigger
        // fire once instead of on each of them.
        isAttack = true;
        Attack();
    }
}

void Player::Attack() {
    SetActive(handAnim.Get(), true);
    if (handAnim) handAnim->SetTrigger(Constant::ANIM_ATTACK);
    if (bodyAnim) bodyAnim->SetTrigger(Constant::ANIM_ATTACK);
}

void Player::FireToKill() {
    const glm::vec3 t = target->Position();
    // A shot is fired from where the player stands. The turn comes before the `isAttack` check, so
    // the aim follows a moving victim until StopAttack.
    transform()->LookAt({t.x, transform()->Position().y, t.z});
    if (isAttack) return;
    isAttack = true;
    SetActive(handAnim.Get(), true);
    if (handAnim) handAnim->SetTrigger(Constant::ANIM_ATTACK_GUN);
    if (bodyAnim) bodyAnim->SetTrigger(Constant::ANIM_ATTACK_GUN);
}

void Player::GunFire() {
    Sfx::Play(Cue::Shot);
    if (currentGun) currentGun->ShowMuzzle();
}

void Player::TargetDie() {
    // The event comes some time after the attack began, and the target may be gone by then.
    if (!target) return;
    if (!currentGun) Sfx::Play(Cue::Kill);  // a shot was heard as it fired
    auto* crewmate = target->gameObject()->GetComponent<IKillTarget>();
    if (!crewmate) return;
    crewmate->Die();
    // A victim that was already reporting stands on: no hit to show.
    if (!target->gameObject()->activeSelf()) LandHit(target->Position());
}

// Only looks: nothing here feeds back into play.
void Player::LandHit(const glm::vec3& at) {
    if (Flourish* hit = (currentGun ? shotEffect : slashEffect).Get()) hit->PlayAt(at);
    if (CameraControl::Instance) CameraControl::Instance->Jolt();
}

// Hands control back to the stick: without `target` Update stops pursuing, and with `isAttack`
// cleared Move works again. The hand stays hidden until the next attack wakes it.
void Player::StopAttack() {
    SetActive(handAnim.Get(), false);
    target = nullptr;
    isAttack = false;
    if (currentGun) currentGun->HideMuzzle();
}

// ---- sweeping ----

void Player::MoveToBroom() {
    // Works in two phases told apart by `isBroom`: first the walk to the body, then a sweep that
    // sinks it a little each frame until the time is up.
    if (!isBroom) {
        const glm::vec3 b = targetBroom->Position();
        if (Approach({b.x, transform()->Position().y, b.z})) {
            SetActive(trail, false);
            isBroom = true;
            Broom();
        }
        return;
    }
    const float dt = engine::Time::deltaTime;
    timeBroom -= dt;
    targetBroom->Translate({0.0f, -BROOM_SINK_SPEED * dt, 0.0f});
    // Fills from 0 to 1: with three quarters of TIME_BROOM left the bar shows 0.25.
    if (sliderBroom) sliderBroom->SetValue(1.0f - timeBroom / TIME_BROOM);
    if (timeBroom <= 0.0f) {
        // Must come before StopBroom, which clears `targetBroom`.
        engine::Destroy(targetBroom->gameObject());
        StopBroom();
    }
}

void Player::Broom() {
    // A sweep that was broken off starts over with the full time, though the body stays as deep as
    // it had sunk.
    timeBroom = TIME_BROOM;
    Sfx::Play(Cue::Sweep);
    SetActive(canvasBroomProcess.Get(), true);
    if (bodyAnim) bodyAnim->SetBool(Constant::ANIM_BROOM, true);
    SetActive(broom_1, true);
    SetActive(broom_2, true);
    SetActive(smokeBroom, true);
}

void Player::StopBroom() {
    SetActive(canvasBroomProcess.Get(), false);
    if (bodyAnim) bodyAnim->SetBool(Constant::ANIM_BROOM, false);
    SetActive(broom_1, false);
    SetActive(broom_2, false);
    SetActive(smokeBroom, false);
    targetBroom = nullptr;
    isBroom = false;
}

// ---- vents ----

void Player::SetHeight(float y) {
    const glm::vec3 at = transform()->Position();
    transform()->SetPosition({at.x, y, at.z});
}

// A vent is listed once per touching collider, so it still counts as touched after one of two has
// left.
bool Player::Touches(const Vent* vent) const {
    return std::find(ventsTouched.begin(), ventsTouched.end(), vent) != ventsTouched.end();
}

// One entry for both ways: outside a vent it climbs in, inside it climbs out. After a slide
// `_vent` is the destination, not the vent the player went in by.
void Player::JumpVent(Vent* _vent) {
    // The slide ends by climbing out on its own; a tap meanwhile does nothing.
    if (isMoveVent) return;
    if (!inVent) {
        if (isAttack) return;
        if (bodyAnim) bodyAnim->SetTrigger(Constant::ANIM_VENT_DOWN);
        inVent = true;
        if (mBody) {
            // Without this gravity and collisions would act on the body while SetHeight and the
            // slide hold it below the floor.
            mBody->isKinematic = true;
            mBody->useGravity = false;
        }
        SetHeight(VENT_DEPTH);
        // SetTargetToKill refuses targets from inside a vent, so the buttons would do nothing.
        ShowKillButtons(false);
        _vent->HideInVent(this);
        currentVent = _vent;
        return;
    }
    // Brings back what MoveToOtherVent hid for the slide.
    if (backPack) backPack->SetEnabled(true);
    if (bodyRender) bodyRender->SetEnabled(true);
    SetActive(currentHat, true);
    SetActive(currentPet, true);
    // A pet hidden for a slide did not travel along, so it is set down beside the player here.
    if (currentPet && petRoot) currentPet->transform()->SetPosition(petRoot->Position());
    if (bodyAnim) bodyAnim->SetTrigger(Constant::ANIM_VENT_UP);
    inVent = false;
    if (mBody) {
        mBody->isKinematic = false;
        mBody->useGravity = true;
    }
    SetHeight(VENT_EXIT_HEIGHT);
    ShowKillButtons(true);
    _vent->ExitVent();
    currentVent = nullptr;
    // Out of reach of it now (the player may have left its volume below the
    // floor), its button goes.
    if (!Touches(_vent)) _vent->HideVentButton();
}

// Goes through the crew in contact, including those that came into reach while the player was in
// the vent. Entries that died or went inactive are skipped here and removed at the next touch by
// TouchCrewmate.
void Player::ShowKillButtons(bool shown) {
    for (const auto& other : crewTouched) {
        if (!other || !other->activeInHierarchy()) continue;
        auto* crewmate = other->GetComponentInParent<IKillTarget>();
        if (!crewmate) continue;
        if (shown)
            crewmate->ShowButtonKill(this);
        else
            crewmate->HideButtonKill();
    }
}

void Player::MoveToOtherVent() {
    Vent* next = dynamic_cast<Vent*>(GameManager::Instance->GetRandomVent(currentVent.Get()));
    // Nothing has been changed yet at this point, so without another vent the player just stays
    // where it is.
    if (!next) return;
    if (backPack) backPack->SetEnabled(false);
    if (bodyRender) bodyRender->SetEnabled(false);
    SetActive(currentHat, false);
    SetActive(currentPet, false);
    MoveOtherVent(next);
}

void Player::MoveOtherVent(Vent* _vent) {
    // The player leaves its vent, and with it that vent's ways on.
    if (currentVent) currentVent->HideVentButton();
    // From here until the tween completes, JumpVent ignores taps.
    isMoveVent = true;
    const glm::vec3 to = _vent->transform()->Position();
    // Held as a Ref rather than a bare pointer, because the vent may be destroyed while the slide
    // runs; the callback checks it before use.
    const engine::Ref<Vent> destination = _vent;
    // Keeps the player's current height, so the slide runs level at the vent's depth.
    engine::Tween::Move(transform(), {to.x, transform()->Position().y, to.z}, TIME_MOVE_VENT)
        .SetTarget(this)
        .OnComplete([this, destination] {
            // Cleared first, since JumpVent returns at once while it is set and the player would
            // be left below the floor.
            isMoveVent = false;
            if (destination) JumpVent(destination.Get());
        });
}

// ---- contacts ----

namespace {

// What touching one kind of interactable does, found by the tag of the
// collider touched. A kind without a leave step does nothing when left.
struct Contact {
    std::string_view tag;
    void (*touch)(Player& player, engine::GameObject& other);
    void (*leave)(Player& player, engine::GameObject& other);
};

void TouchCrewmate(Player& player, engine::GameObject& other) {
    // A dead crewmate's collider goes without a leave.
    std::erase_if(player.crewTouched, [](const engine::Ref<engine::GameObject>& c) { return !c || !c->activeInHierarchy(); });
    player.crewTouched.push_back(&other);
    // The contact is noted even inside a vent, but its button waits for ShowKillButtons on the way
    // out.
    if (player.inVent) return;
    if (auto* crewmate = other.GetComponentInParent<IKillTarget>()) crewmate->ShowButtonKill(&player);
}

void LeaveCrewmate(Player& player, engine::GameObject& other) {
    const auto it = std::find(player.crewTouched.begin(), player.crewTouched.end(), &other);
    // The entry may be missing, as a later touch drops crew that went inactive.
    if (it != player.crewTouched.end()) player.crewTouched.erase(it);
    if (auto* crewmate = other.GetComponentInParent<IKillTarget>()) crewmate->HideButtonKill();
}

void TakeKey(Player& player, engine::GameObject& key) {
    GameManager* gm = GameManager::Instance;
    key.SetActive(false);
    SetActive(player.effectKey, true);
    // Capped at a full set, so a key picked up beyond it leaves the count as it was.
    gm->numKey = std::min(gm->numKey + 1, Constant::MAX_KEY);
    gm->SaveInfo();
    if (auto* hud = FindInstance<ILevelHud>()) hud->UpdateNumberKey();
    // LevelManager::Start compares this with its own level and skips InitKeyTreasure when they
    // match, so a retry does not set the key up again.
    gm->currentLevelTakeKey = LevelNumber();
}

// Bodies offer the broom only from the level that brings it.
void TouchBody(Player& player, engine::GameObject& other) {
    if (LevelNumber() < Constant::LEVEL_UNLOCK_BROOM) return;
    if (auto* body = other.GetComponent<IBroomTarget>()) body->ShowButtonBroom(&player);
}

void LeaveBody(Player&, engine::GameObject& other) {
    if (LevelNumber() < Constant::LEVEL_UNLOCK_BROOM) return;
    if (auto* body = other.GetComponent<IBroomTarget>()) body->HideButtonBroom();
}

void TouchVent(Player& player, engine::GameObject& other) {
    auto* vent = other.GetComponent<Vent>();
    if (!vent) return;
    // Duplicates are wanted: two colliders entering add two entries, and LeaveVent removes one for
    // each that leaves.
    player.ventsTouched.push_back(vent);
    vent->ShowVentButton(&player);
}

// The button stays while another of the player's colliders touches the
// vent, and while the player is inside it: at the vent's depth the player
// may leave the volume, and must still be able to climb out.
void LeaveVent(Player& player, engine::GameObject& other) {
    auto* vent = other.GetComponent<Vent>();
    if (!vent) return;
    const auto it = std::find(player.ventsTouched.begin(), player.ventsTouched.end(), vent);
    if (it != player.ventsTouched.end()) player.ventsTouched.erase(it);
    if (!player.Touches(vent) && player.currentVent != vent) vent->HideVentButton();
}

// A door's switch is a child of the door it opens.
Door* DoorOf(engine::GameObject& doorSwitch) {
    engine::Transform* parent = doorSwitch.transform()->Parent();
    // A switch without a parent, or under something that is not a Door, gives null, and both
    // callers then do nothing.
    return parent ? parent->gameObject()->GetComponent<Door>() : nullptr;
}

void TouchDoorSwitch(Player&, engine::GameObject& other) {
    if (Door* door = DoorOf(other)) door->ShowVentButton();
}

void LeaveDoorSwitch(Player&, engine::GameObject& other) {
    if (Door* door = DoorOf(other)) door->HideVentButton();
}

void TouchLightSwitch(Player&, engine::GameObject& other) {
    if (auto* light = other.GetComponent<LightOff>()) light->ShowVentButton();
}

void LeaveLightSwitch(Player&, engine::GameObject& other) {
    if (auto* light = other.GetComponent<LightOff>()) light->HideVentButton();
}

// One row per kind of interactable.
constexpr Contact CONTACTS[] = {
    {Constant::TAG_CREWMATE, TouchCrewmate, LeaveCrewmate},
    {Constant::TAG_VENT, TouchVent, LeaveVent},
    {Constant::TAG_KEY, TakeKey, nullptr},
    {Constant::TAG_BODY, TouchBody, LeaveBody},
    {Constant::TAG_BUTTON_DOOR, TouchDoorSwitch, LeaveDoorSwitch},
    {Constant::TAG_LIGHT_OFF, TouchLightSwitch, LeaveLightSwitch},
};

// Returns the first row whose tag matches, or null for an object of no listed kind, which both
// trigger callbacks then ignore.
const Contact* ContactOf(const engine::GameObject& other) {
    for (const Contact& contact : CONTACTS)
        if (other.CompareTag(contact.tag)) return &contact;
    return nullptr;
}

}  // namespace

void Player::OnTriggerEnter(engine::Collider* other) {
    if (const Contact* contact = ContactOf(*other->gameObject())) contact->touch(*this, *other->gameObject());
}

void Player::OnTriggerExit(engine::Collider* other) {
    const Contact* contact = ContactOf(*other->gameObject());
    // A key's row has no leave step, so the pointer is checked before the call.
    if (contact && contact->leave) contact->leave(*this, *other->gameObject());
}

}  // namespace game
