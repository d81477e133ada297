#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/FigureAnimations.h"
#include "engine/core/AnimationClip.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/bonus/Fruit.h"
#include "game/bonus/HandBonus.h"
#include "game/bonus/IBonusLevelHud.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PlayerBonus.h"
#include "game/bonus/PoolFruit.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"

// What the bonus level shows, as a HUD would: the last texts and the
// popups opened.
struct FakeBonusHud : engine::Component, game::IBonusLevelHud {
    std::string time;
    std::string numFruit;
    int winPopups = 0;
    void ShowTime(std::string_view t) override { time = t; }
    void ShowNumFruit(std::string_view count) override { numFruit = count; }
    void ShowWinPopup() override { ++winPopups; }
};

// A world with the systems a bonus level runs on, an in-memory preference
// store, a GameManager whose start routine stays off, a main camera, and
// empty stand-ins for the hunt levels.
class BonusTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    engine::ScriptedInput input;
    game::GameManager* manager = nullptr;
    engine::Camera* camera = nullptr;

    BonusTest() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Random::InitState(7);
        world.AddSystem<engine::InputSystem>().AddSource(&input);
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level)
            world.RegisterScene("Level_" + std::to_string(level), [] {});

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);  // no start routine; its delayed calls still run
        engine::DontDestroyOnLoad(root);

        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
    }

    void Step(int frames = 1, float dt = DT) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    void Seconds(float s, float dt = DT) { world.RunSeconds(s, dt); }

    // A bare fruit of the pool: its model, its volume in reach of nothing yet.
    game::Fruit* MakeFruit(game::PoolFruit& pool, float speed = 5.0f, float lifetime = 3.0f) {
        engine::GameObject* object = engine::GameObject::Create("Fruit", pool.transform());
        object->tag = std::string(game::Constant::TAG_FRUIT);
        auto* fruit = object->AddComponent<game::Fruit>();
        fruit->fruitObject = engine::GameObject::Create("Model", object->transform());
        fruit->effect = engine::GameObject::Create("Effect", object->transform());
        fruit->effect->SetActive(false);
        auto* volume = object->AddComponent<engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 0.3f;
        fruit->mVolume = volume;
        fruit->speed = speed;
        fruit->delayToDisappear = lifetime;
        object->SetActive(false);
        pool.listObject.push_back(object);
        return fruit;
    }
    game::PoolFruit* MakePool(int fruit, float speed = 5.0f, float lifetime = 3.0f) {
        auto* pool = engine::GameObject::Create("PoolFruit")->AddComponent<game::PoolFruit>();
        for (int i = 0; i < fruit; ++i) MakeFruit(*pool, speed, lifetime);
        return pool;
    }
    // The bonus player at the origin facing +z with a reach sphere, the real
    // slashing hand and a body whose slash lunge counts `lunges`; the camera
    // behind and above it, looking down its way.
    game::PlayerBonus* MakePlayer(int* lunges = nullptr) {
        camera->transform()->SetPosition({0.0f, 3.6f, -5.4f});
        camera->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
        engine::World::BuildScope scope;  // fields in place before Awake, as a scene builds them
        engine::GameObject* root = engine::GameObject::Create("Player");
        auto* player = root->AddComponent<game::PlayerBonus>();
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        player->mBody = body;
        engine::GameObject* reach = engine::GameObject::Create("Radar", root->transform());
        auto* radar = reach->AddComponent<engine::SphereCollider>();
        radar->isTrigger = true;
        radar->radius = 0.75f;
        radar->center = {0.0f, 0.9f, 0.2f};
        player->radar = radar;
        engine::GameObject* hand = engine::GameObject::Create("Hand", root->transform());
        engine::GameObject::Create("Arm", hand->transform());
        player->handAnim = hand->AddComponent<engine::Animator>();
        player->handAnim->SetController(content::FigureAnimations::Hand());
        player->handBonus = hand->AddComponent<game::HandBonus>();
        player->bodyAnim = root->AddComponent<engine::Animator>();
        player->bodyAnim->SetController(LungeCounter());
        if (lunges) player->bodyAnim->AddEventHandler("Lunged", [lunges] { ++*lunges; });
        return player;
    }
    static std::shared_ptr<const engine::AnimatorController> LungeCounter() {
        static const auto controller = [] {
            auto clip = std::make_shared<engine::AnimationClip>(0.1f);
            clip->AddEvent(0.001f, "Lunged");
            auto c = std::make_shared<engine::AnimatorController>();
            c->AddFloat("Speed").AddTrigger(std::string(game::Constant::ANIM_ATTACK_FRUIT));
            c->AddState("Idle").AddState("Lunge", clip, 1.0f, false);
            c->AddAnyStateTransition("Lunge").WhenTrigger(game::Constant::ANIM_ATTACK_FRUIT);
            c->AddTransition("Lunge", "Idle").SetExitTime(1.0f);
            return c;
        }();
        return controller;
    }
    // A fruit out of the pool, thrown from `from` toward -z.
    game::Fruit* Throw(game::PoolFruit& pool, const glm::vec3& from) {
        engine::GameObject* taken = pool.GetObject();
        if (!taken) return nullptr;
        taken->transform()->SetParent(nullptr);
        taken->transform()->SetPosition(from);
        taken->transform()->SetForward({0.0f, 0.0f, -1.0f});
        auto* fruit = taken->GetComponent<game::Fruit>();
        fruit->Fly();
        return fruit;
    }
    // A running bonus level with a HUD to watch, before level `next`.
    game::LevelBonus* MakeLevel(int next, FakeBonusHud** hud = nullptr) {
        manager->currentLevel = next;
        auto* fake = engine::GameObject::Create("UIManagerBonus")->AddComponent<FakeBonusHud>();
        if (hud) *hud = fake;
        auto* level = engine::GameObject::Create("LevelBonus")->AddComponent<game::LevelBonus>();
        Step();
        return level;
    }
};
