#include "game/bonus/CrewmateBonus.h"


#include <glm/gtc/quaternion.hpp>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonus/Fruit.h"
#include "game/bonus/HandThrowFruit.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PoolFruit.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"

namespace game {

void CrewmateBonus::Start() {
    if (!RequiredRefs::Check(*this)) return;
    SetColor();
    RandomHat();
    delayThrow = maxDelayThrow;
    hand->OnThrow = [this](int32_t h) { ThrowFruit(h); };
    hand->OnEndThrow = [this] { EndThrow(); };
    hand->gameObject()->SetActive(false);
}

void CrewmateBonus::ListRequired(RequiredRefs& refs) const {
    refs.Require(mAnim, "mAnim");
    refs.Require(hand, "hand");
    refs.Require(LeftHand, "LeftHand");
    refs.Require(RightHand, "RightHand");
    refs.Require(listPath, "listPath");
}

void CrewmateBonus::SetColor() {
    if (LevelBonus* level = LevelBonus::Instance) color = level->GetRandomColor();
    // materials() hands out this renderer's own copies, so no two throwers
    // share a tinted material.
    if (bodyRender)
        if (engine::Material* body = bodyRender->material()) body->SetColor(color);
    if (!backPack || !backPack->material()) return;
    backPack->material()->SetColor(color);
    for (const auto& glove : handRender)
        if (glove) glove->sharedMaterials = backPack->sharedMaterials;
}

void CrewmateBonus::RandomHat() {
    const int n = engine::Random::Range(0, NUM_HATS);
    CrewHats::Wear(listHats, makeHat, n);
}

void CrewmateBonus::Update() {
    if (GameManager::Instance->gameState != GameState::Running) return;
    if (delayThrow > minDelayThrow) {
        delayThrow -= speedDecreDelay * engine::Time::deltaTime;
        if (delayThrow <= minDelayThrow) delayThrow = minDelayThrow;
    }
    Move();
    if (engine::Time::time > currentTimeThrow + delayThrow) {
        currentTimeThrow = engine::Time::time;
        PlayThrowAnim();
    }
}

void CrewmateBonus::Move() {
    mAnim->SetFloat(Constant::ANIM_SPEED, 1.0f);
    // It walks without turning: its heading, set by the scene, is its aim.
    const glm::vec3 from = transform()->Position();
    const glm::vec3 goal = listPath[static_cast<size_t>(currentNode)]->Position();
    const glm::vec3 offset = goal - from;
    const float gap = glm::length(offset);
    const float step = moveSpeed * engine::Time::deltaTime;
    transform()->SetPosition(gap <= step ? goal : from + offset / gap * step);
    if (glm::distance(transform()->Position(), goal) > ARRIVED) return;
    // Drawing the same point keeps it, and the draw comes again next frame.
    const int next = engine::Random::Range(0, static_cast<int>(listPath.size()));
    if (next != currentNode) currentNode = next;
}

void CrewmateBonus::PlayThrowAnim() {
    bool left = true;
    bool right = true;
    if (delayThrow > minDelayThrow) {
        // Below the top rate, one hand or the other.
        const bool fromLeft = engine::Random::Range(1, 3) == 1;
        left = fromLeft;
        right = !fromLeft;
    }
    // Shown first, so the fruit go into hands that are already there.
    hand->gameObject()->SetActive(true);
    if (left) left = Load(currentLeftFruit, LeftHand.Get());
    if (right) right = Load(currentRightFruit, RightHand.Get());
    // A dry pool skips the throw rather than throw nothing.
    if (!left && !right) {
        hand->gameObject()->SetActive(false);
        return;
    }
    const int32_t n = left && right ? 3 : left ? 1 : 2;
    if (engine::Animator* anim = hand->handAnim.Get()) {
        anim->SetTrigger(Constant::ANIM_THROW_FRUIT);
        anim->SetInteger(Constant::ANIM_HAND_THROW_FRUIT, n);
    }
}

bool CrewmateBonus::Load(engine::Ref<Fruit>& slot, engine::Transform* anchor) {
    // A fruit not yet let go of (a throw cut short) goes with this throw.
    if (slot) return true;
    PoolFruit* pool = PoolFruit::Instance;
    engine::GameObject* taken = pool ? pool->GetObject() : nullptr;
    if (!taken) return false;
    engine::Transform* t = taken->transform();
    t->SetParent(anchor, /*worldPositionStays=*/false);
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    slot = taken->GetComponent<Fruit>();
    return static_cast<bool>(slot);
}

void CrewmateBonus::ThrowFruit(int32_t _hand) {
    engine::Ref<Fruit>& slot = _hand == 1 ? currentLeftFruit : currentRightFruit;
    Fruit* fruit = slot.Get();
    if (!fruit) return;
    slot = nullptr;
    fruit->transform()->SetParent(nullptr);
    fruit->transform()->SetForward(transform()->Forward());
    fruit->Fly();
}

void CrewmateBonus::EndThrow() { hand->gameObject()->SetActive(false); }

}  // namespace game
