#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/BootScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/LoadingBar.h"

namespace {

// Reads the bar late in every frame, after the routine that fills it and
// before a scene switch takes the bar away.
struct BarWatch : engine::Component {
    std::vector<float> shown;
    void LateUpdate() override {
        if (const auto* bar = engine::World::Current()->FindObjectOfType<game::LoadingBar>(true))
            shown.push_back(bar->value);
    }
};

// The real boot and loading scenes on a fresh profile, up to the first level.
TEST(Boot, TheLoadingBarRunsOnFromTheBootSplashToFull) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    world.AddSystem<engine::TweenManager>();
    world.RegisterScene("Boot", content::BuildBootScene);
    world.RegisterScene("Splash", content::BuildSplashScene);
    world.RegisterScene("Level_1", [] {});
    engine::GameObject* watcher = engine::GameObject::Create("BarWatch");
    engine::DontDestroyOnLoad(watcher);
    const std::vector<float>& shown = watcher->AddComponent<BarWatch>()->shown;
    world.LoadScene("Boot");

    for (int frame = 0; frame < 600 && world.ActiveSceneName() != "Level_1"; ++frame) world.Step(1.0f / 60.0f);
    ASSERT_EQ(world.ActiveSceneName(), "Level_1");
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i) ASSERT_GE(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_NEAR(shown.back(), 1.0f, 1e-5f);
    engine::Time::Reset();
}

}  // namespace
