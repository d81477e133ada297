#include "game/bonus/PlayerBonus.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/bonus/Fruit.h"
#include "game/bonus/HandBonus.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

void Attach(engine::GameObject* model, engine::Transform* root) {
    model->transform()->SetParent(root, /*worldPositionStays=*/false);
    model->transform()->SetLocalPosition(glm::vec3(0.0f));
    model->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->transform()->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void PlayerBonus::Start() {
    listTarget.reserve(TARGET_CAPACITY);  // fruit come within reach all level long
    if (!RequiredRefs::Check(*this)) return;
    GameManager* gm = GameManager::Instance;
    if (bodyRender) {
        auto& copies = bodyRender->materials();
        if (copies.size() > 1) copies[1]->SetColor(color);
    }
    if (backPack)
        if (engine::Material* m = backPack->material()) m->SetColor(color);
    handAnim->gameObject()->SetActive(false);
    LoadLayout();
    LoadWeapon();
    gm->mplayerBonus = this;
    handBonus->OnTargetDie = [this] { TargetDie(); };
    handBonus->OnStopAttack = [this] { StopAttack(); };
}

void PlayerBonus::ListRequired(RequiredRefs& refs) const {
    refs.Require(radar, "radar");
    refs.Require(handAnim, "handAnim");
    refs.Require(handBonus, "handBonus");
}

// ---- dressing ----

void PlayerBonus::LoadLayout() { Dress(bodyRender.Get(), currentHat, hatRoot.Get()); }

void PlayerBonus::LoadWeapon() {
    GameManager* gm = GameManager::Instance;
    if (currentWeapon) {
        currentWeapon->SetActive(false);
        currentWeapon = nullptr;
    }
    // The fruit are slashed with the knife, even by a player who carries the gun.
    currentWeapon = gm->GetKnife(gm->currentKnife.level - 1);
    if (!currentWeapon || !weaponRoot) return;
    Attach(currentWeapon.Get(), weaponRoot.Get());
    currentWeapon->SetActive(true);
}

void PlayerBonus::ReturnObject() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (bodyAnim) bodyAnim->SetEnabled(false);
    // With the win paid, the knife goes: what is still in reach is no more
    // slashed, so the popup's fruit are the fruit paid.
    listTarget.clear();
    // The handles are dropped with the models, so nothing is given back twice.
    if (currentWeapon) {
        gm->ReturnKnife(currentWeapon->transform());
        currentWeapon = nullptr;
    }
    if (currentHat) {
        gm->ReturnHat(currentHat->transform());
        currentHat = nullptr;
    }
}

// ---- steering ----

void PlayerBonus::Update() {
    if (GameManager::Instance->gameState == GameState::GameOver) {
        if (bodyAnim) bodyAnim->SetFloat(Constant::ANIM_SPEED, -1.0f);
        if (mBody) {
            mBody->SetVelocity(glm::vec3(0.0f));
            mBody->SetAngularVelocity(glm::vec3(0.0f));
        }
        radar->SetEnabled(false);
        return;
    }
    Steer();
}

// Read once per frame, where a press is seen exactly once: a physics step
// may come twice in a frame, or not at all.
void PlayerBonus::Steer() {
    // A finger on a popup (the pause) is not on the stage.
    if (engine::UiSystem::IsModalOpen()) return;
    const glm::vec2 finger = Input::MousePosition();
    if (Input::GetMouseButtonDown()) {
        oldPoint = newPoint = glm::vec3(finger, 0.0f);
    } else if (Input::GetMouseButton()) {
        // Only the horizontal movement counts: both points at one height.
        newPoint = glm::vec3(finger.x, oldPoint.y, 0.0f);
        if (const engine::Camera* camera = engine::Camera::main()) {
            // Measured at the player's own distance from the camera, the lane
            // moves under the finger as far as the finger moves on the screen.
            const engine::Transform* eye = camera->transform();
            const float depth = glm::dot(transform()->Position() - eye->Position(), eye->Forward());
            const glm::vec3 from = camera->ScreenToWorldPoint({oldPoint.x, oldPoint.y, depth});
            const glm::vec3 to = camera->ScreenToWorldPoint({newPoint.x, newPoint.y, depth});
            SlideBy(to.x - from.x);
        }
        oldPoint = newPoint;
    }
    auto held = [](Key a, Key b, Key c) { return Input::GetKey(a) || Input::GetKey(b) || Input::GetKey(c) ? 1.0f : 0.0f; };
    float axis = held(Key::Right, Key::D, Key::GamepadRight) - held(Key::Left, Key::A, Key::GamepadLeft);
    if (axis == 0.0f) axis = std::clamp(Input::GamepadStick().x, -1.0f, 1.0f);
    if (axis != 0.0f) SlideBy(axis * KEY_SPEED * engine::Time::deltaTime);
}

void PlayerBonus::SlideBy(float dx) {
    glm::vec3 p = transform()->Position();
    p.x = std::clamp(p.x + dx, -LANE_HALF_WIDTH, LANE_HALF_WIDTH);
    transform()->SetPosition(p);
}

// ---- slashing ----

void PlayerBonus::OnTriggerEnter(engine::Collider* other) {
    if (!other->gameObject()->CompareTag(Constant::TAG_FRUIT)) return;
    Fruit* fruit = other->GetComponent<Fruit>();
    // A fruit is listed once, and a hit one no more.
    if (!fruit || fruit->isDead || std::ranges::find(listTarget, fruit->transform()) != listTarget.end()) return;
    listTarget.push_back(fruit->transform());
    fruit->reach = this;
    if (!isAttack) {
        isAttack = true;
        Attack();
    }
}

void PlayerBonus::OnTriggerExit(engine::Collider* other) {
    if (other->gameObject()->CompareTag(Constant::TAG_FRUIT)) std::erase(listTarget, other->transform());
}

void PlayerBonus::Forget(const Fruit& fruit) { std::erase(listTarget, fruit.transform()); }

void PlayerBonus::Attack() {
    // The body joins in on every other slash.
    if (numHand % 2 == 1 && bodyAnim) bodyAnim->SetTrigger(Constant::ANIM_ATTACK_FRUIT);
    handAnim->gameObject()->SetActive(true);
    handAnim->SetInteger(Constant::ANIM_HAND_THROW_FRUIT, numHand);
    handAnim->SetTrigger(Constant::ANIM_ATTACK_FRUIT);
    numHand = numHand >= 2 ? 1 : numHand + 1;
}

void PlayerBonus::TargetDie() {
    if (!audioSlashs.empty()) {
        const auto& slash = audioSlashs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioSlashs.size())))];
        if (slash) slash->Play();
    }
    if (listTarget.empty()) return;
    const engine::Ref<engine::Transform> first = listTarget.front();
    listTarget.erase(listTarget.begin());
    if (first)
        if (Fruit* fruit = first->gameObject()->GetComponent<Fruit>()) fruit->Die();
}

void PlayerBonus::StopAttack() {
    if (!listTarget.empty()) {
        Attack();
        return;
    }
    handAnim->Rebind();
    handAnim->gameObject()->SetActive(false);
    isAttack = false;
}

}  // namespace game
