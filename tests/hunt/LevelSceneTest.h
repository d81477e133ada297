#pragma once
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

// A hunt level as the game loads and a person plays it: the ship's rooms
// under a persistent game manager (its start routine off), the level's scene
// by name, and scripted pointer and keys on a 540 × 960 screen.
class LevelScene {
public:
    static constexpr float DT = 1.0f / 60.0f;

    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    engine::ScriptedInput input;
    game::GameManager* manager = nullptr;

    explicit LevelScene(int level) {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Random::InitState(7);
        engine::Screen::SetSize(540, 960);
        world.AddSystem<engine::InputSystem>().AddSource(&input);
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        for (const char* name : {"EjectScene", "ReportScene", "Bonus"}) world.RegisterScene(name, [] {});
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);
        content::ShipRooms::Build(*manager, root->transform());
        engine::DontDestroyOnLoad(root);
        content::HuntScene::Register(world);
        manager->currentLevel = level;
        world.LoadScene("Level_" + std::to_string(level));
        Step(2);  // built at the end of the first, started in the second
    }
    ~LevelScene() { engine::Input::Reset(); }

    void Step(int frames = 1) { world.RunFrames(frames, DT); }
    // Frames until `seconds` of game time have passed.
    void Play(float seconds) {
        const float end = engine::Time::time + seconds - 1e-4f;
        while (engine::Time::time < end) Step();
    }

    // The centre of a widget found by name, in screen pixels; off screen
    // when there is none.
    static glm::vec2 ScreenOf(const char* widget) {
        engine::GameObject* object = engine::GameObject::Find(widget);
        const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->ScreenCenter() : glm::vec2(-100.0f);
    }
    static glm::vec2 ScreenOf(const glm::vec3& point) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(point));
    }
    // Steps until every queued event has been played.
    void Drain() {
        while (!input.Idle()) Step();
    }
    // A quick click: press and release within one frame.
    void Click(glm::vec2 at) {
        input.Click(at);
        Drain();
    }
    // A key pressed on one frame and let go on the next.
    void Key(engine::Key key) {
        input.SetKey(key, true);
        input.SetKey(key, false);
        Drain();
    }
    void PressStart() { Click(ScreenOf("ButtonStart")); }
};
