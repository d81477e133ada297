/*
 * Boots the game's persistent objects in a world that draws nothing, opens the ad lab scene over
 * them and checks what its labels say once videos have run. SetUp does by hand what the
 * switched-off game manager would have started, then gives the lab half a second to come up. The
 * tests press buttons by caption, let game time pass and read the lab's text.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/AdLabScreen.h"
#include "content/scenes/Scenes.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/EventLog.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedEventLog.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/LocalAdService.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"

namespace {

// The lab over the game's persistent hierarchy, its ads always filled.
class AdLabTest : public ::testing::Test {
protected:
    // The preferences and the event log are declared before the world, so they are destroyed after
    // it and stay in place while its objects shut down.
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::ScopedEventLog log{engine::EventLog::Open("")};
    engine::World world;
    content::AdLabScreen* lab = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        game::Settings::OverrideAds("ready");
        world.AddSystem<engine::InputSystem>();
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        content::RegisterScenes(world);
        world.LoadScene("Splash");
        world.Step(1.0f / 60.0f);
        game::GameManager::Instance->SetEnabled(false);  // the lab stands in for the levels
        // The switched-off start routine would have started ads and analytics, so both are started
        // here, before the lab loads.
        game::AdManager::Instance->RequestAdsAtStartGame();
        game::AnalyticsManager::Instance->InitAnalytics();
        world.LoadScene("AdLab");
        world.RunSeconds(0.5f);
        lab = world.FindObjectOfType<content::AdLabScreen>();
        ASSERT_NE(lab, nullptr);
    }
    void TearDown() override { game::Settings::Load({}); }

    // Invokes the handler directly, so whatever covers the button does not matter. A missing
    // button ends this helper, not the calling test.
    void Press(const std::string& caption) {
        engine::GameObject* button = engine::GameObject::Find("Button" + caption);
        ASSERT_NE(button, nullptr) << caption;
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::string Paid() const { return lab->paid->text; }
};

TEST_F(AdLabTest, OpensWithTheMediumRectangleAndAMoneyVideoThatPays) {
    EXPECT_NE(lab->state->text.find("MEDIUM RECTANGLE  READY, SHOWN"), std::string::npos) << lab->state->text;
    world.RunSeconds(8.0f);
    EXPECT_EQ(Paid(), "PAID: MONEY, THE WIN SCREEN COUNTS UP TO 300");
    EXPECT_EQ(lab->outcome->text, "VIDEO WATCHED TO THE END: REWARD PAID");
    // The video credits twice the level bonus while the win screen counts up to three times it: a
    // bonus of 100 gives 300 on the screen and 200 in the profile.
    EXPECT_EQ(game::GameManager::Instance->currentMoney, 200);
    EXPECT_NE(lab->events->text.find("Show_Ads"), std::string::npos) << lab->events->text;
}

TEST_F(AdLabTest, EachRewardButtonPaysItsStandIn) {
    // Lets the opening money video pay first, so its text cannot land among the cases.
    world.RunSeconds(8.0f);
    struct Case {
        const char* button;
        const char* paid;
    };
    for (const Case& c : {Case{"ITEM", "PAID: THE LAB'S SHOP CELL UNLOCKS ITS ITEM"},
                          Case{"WEAPON", "PAID: EXPERIENCE FOR THE GUN"}, Case{"TREASURE", "PAID: THE VENT TREASURE"},
                          Case{"KEYS", "PAID: THREE MORE KEYS FOR THE CHESTS"}}) {
        Press(c.button);
        // The label is empty right after the press, which proves that the text read later belongs
        // to this video and not to the case before.
        EXPECT_EQ(Paid(), "") << c.button;
        world.RunSeconds(5.5f);
        EXPECT_EQ(Paid(), c.paid) << c.button;
    }
}

TEST_F(AdLabTest, LeavingTheLabTakesTheMediumRectangleDown) {
    world.RegisterScene("Elsewhere", [] {});
    world.LoadScene("Elsewhere");
    world.RunSeconds(0.1f);
    EXPECT_FALSE(world.FindObjectOfType<game::LocalAdService>()->MRecShown());
}

}  // namespace
