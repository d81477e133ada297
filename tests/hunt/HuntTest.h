#pragma once
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"

// A world with the systems a hunt level runs on, an in-memory preference
// store, a GameManager whose start routine stays off, a main camera, and
// empty stand-ins for the scenes a level leads to.
class HuntTest : public ::testing::Test {
protected:
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    engine::ScriptedInput input;
    game::GameManager* manager = nullptr;
    engine::Camera* camera = nullptr;

    HuntTest() {
        engine::Time::Reset();
        engine::Input::Reset();
        world.AddSystem<engine::InputSystem>().AddSource(&input);
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        for (const char* name : {"EjectScene", "ReportScene", "Bonus"}) Scene(name);
        for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level) Scene("Level_" + std::to_string(level));

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);  // no start routine; its delayed calls still run
        engine::DontDestroyOnLoad(root);

        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        engine::DontDestroyOnLoad(eye);  // tests load scenes of their own
    }

    void Scene(const std::string& name) {
        world.RegisterScene(name, [] {});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
    void Seconds(float s) { world.RunSeconds(s); }

    // Puts the camera at `eye` looking at `at`.
    void Aim(const glm::vec3& eye, const glm::vec3& at) {
        camera->transform()->SetPosition(eye);
        camera->transform()->LookAt(at);
    }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
};
