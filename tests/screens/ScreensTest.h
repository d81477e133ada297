#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeMediation.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/services/WebBrowser.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"

// A world with the systems the screens run on, an in-memory profile, a
// GameManager whose start routine stays off, the ad manager over a fake
// mediation service, a browser that only records the addresses it is asked
// to open, and stand-ins for the scenes the screens lead to that count how
// often each is built.
class ScreensTest : public ::testing::Test {
protected:
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    engine::ScriptedInput input;
    game::GameManager* manager = nullptr;
    FakeMediation* mediation = nullptr;
    game::AdManager* ads = nullptr;
    std::vector<std::string> opened;
    std::map<std::string, int> built;
    const game::Settings& settings = game::Settings::Current();

    ScreensTest() {
        engine::Time::Reset();
        engine::Input::Reset();
        world.AddSystem<engine::InputSystem>().AddSource(&input);
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        for (const char* name : {"EjectScene", "ReportScene", "Bonus"}) Scene(name);
        for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level) Scene("Level_" + std::to_string(level));

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);  // no start routine; its delayed calls still run
        mediation = engine::GameObject::Create("Services", root->transform())->AddComponent<FakeMediation>();
        ads = engine::GameObject::Create("AdManager", root->transform())->AddComponent<game::AdManager>();
        ads->mediation = mediation;
        engine::DontDestroyOnLoad(root);
        ads->RequestAdsAtStartGame();
        mediation->callbacks.onSdkInitialized();

        engine::WebBrowser::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~ScreensTest() override { engine::WebBrowser::SetOpener(nullptr); }

    void Scene(const std::string& name) {
        world.RegisterScene(name, [this, name] { ++built[name]; });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
    void Seconds(float s) { world.RunSeconds(s); }

    // A person's tap on the widget of that name, if it is on screen now.
    bool Tap(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object) return false;
        input.Tap(engine::RectTransform::Of(object)->ScreenCenter());
        Step(2);
        return true;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
};
