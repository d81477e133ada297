#include <algorithm>
#include <string>

#include "ScreensTest.h"
#include "content/scenes/LoseScenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/crew/FlyEject.h"
#include "game/screens/EjectScene.h"

namespace {

// The lose scenes as the game builds them, entered from level 4.
class LoseSceneTest : public ScreensTest {
protected:
    game::EjectScene* scene = nullptr;

    LoseSceneTest() {
        content::LoseScenes::Register(world);
        manager->currentLevel = 4;
    }
    void Enter(const char* name, int lossesInARow) {
        manager->countGameOver = lossesInARow;
        world.LoadScene(name);
        Step(2);
        scene = world.FindObjectOfType<game::EjectScene>();
        ASSERT_NE(scene, nullptr);
    }
    bool PlainRetryShown() const { return Shown(scene->normalRetry); }
    bool RewardShown() const { return Shown(scene->groupRetryReward); }
    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(mediation->calls.begin(), mediation->calls.end(), call));
    }
};

struct OfferCase {
    const char* name;
    int lossesInARow;
    bool videoReady;
    bool reward;      // the rewarded retry is offered
    bool plainAtOnce; // the plain retry shows on entry; otherwise it follows a few seconds later
};

class RetryOfferTest : public LoseSceneTest, public ::testing::WithParamInterface<OfferCase> {};

// The first and second loss in a row offer the plain retry; from the third
// the video's retry comes first, and the plain one always follows, at once
// when no video is there to watch.
TEST_P(RetryOfferTest, OffersTheRewardedRetryFromTheThirdLossAndAlwaysAWayOnWithoutAds) {
    const OfferCase& c = GetParam();
    mediation->rewardedReady = c.videoReady;
    Enter("EjectScene", c.lossesInARow);
    EXPECT_EQ(RewardShown(), c.reward);
    EXPECT_EQ(PlainRetryShown(), c.plainAtOnce);
    EXPECT_EQ(scene->rewardButton->interactable, c.videoReady);
    // A video that loads later does not wake the button.
    mediation->rewardedReady = true;
    Seconds(game::EjectScene::PLAIN_RETRY_DELAY + 0.1f);
    EXPECT_TRUE(PlainRetryShown());
    EXPECT_EQ(RewardShown(), c.reward);
    EXPECT_EQ(scene->rewardButton->interactable, c.videoReady);
    EXPECT_EQ(Calls("HideBanner " + settings.AD_UNIT_BANNER), 1);
    EXPECT_EQ(Calls("ShowMRec " + settings.AD_UNIT_MREC), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, RetryOfferTest,
                         ::testing::Values(OfferCase{"First", 1, true, false, true},
                                           OfferCase{"Second", 2, true, false, true},
                                           OfferCase{"ThirdWithAVideo", 3, true, true, false},
                                           OfferCase{"ThirdWithoutAds", 3, false, true, true},
                                           OfferCase{"FifthWithAVideo", 5, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlainRetryTest : public LoseSceneTest, public ::testing::WithParamInterface<const char*> {};

// The plain retry reloads the level, after putting the ads back; in the
// ejection scene it stops the tumble first.
TEST_P(PlainRetryTest, StopsTheTumbleAndReloadsTheLevel) {
    Enter(GetParam(), 1);
    Step(30);
    engine::Button* retry = engine::GameObject::Find("ButtonRetry")->GetComponent<engine::Button>();
    retry->onClick.Invoke();
    // Until the frame ends the scene is still there to look at.
    if (auto* fly = world.FindObjectOfType<game::FlyEject>()) {
        EXPECT_FALSE(fly->enabled());
        EXPECT_EQ(fly->mBody->angularVelocity(), glm::vec3(0.0f));
    }
    Step();
    EXPECT_EQ(world.ActiveSceneName(), "Level_4");
    EXPECT_EQ(built["Level_4"], 1);
    EXPECT_EQ(Calls("HideMRec " + settings.AD_UNIT_MREC), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlainRetryTest, ::testing::Values("EjectScene", "ReportScene"));

// Pressed twice before the reload, it still reloads once; the second press
// only repeats the ad calls.
TEST_F(LoseSceneTest, ASecondPressOnThePlainRetryOnlyRepeatsTheAdCalls) {
    Enter("ReportScene", 1);
    engine::Button* retry = engine::GameObject::Find("ButtonRetry")->GetComponent<engine::Button>();
    retry->onClick.Invoke();
    retry->onClick.Invoke();  // in the same frame, before the reload
    Step();
    EXPECT_EQ(built["Level_4"], 1);
    EXPECT_EQ(Calls("HideMRec " + settings.AD_UNIT_MREC), 2);
}

TEST_F(LoseSceneTest, AWatchedVideoRetriesTheLevelInTheDark) {
    mediation->rewardedReady = true;
    Enter("EjectScene", 3);
    ASSERT_TRUE(Tap("ButtonRetryReward"));
    EXPECT_EQ(Calls("ShowRewardedAd " + settings.AD_UNIT_REWARD), 1);
    EXPECT_EQ(world.ActiveSceneName(), "EjectScene");
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    Step();
    EXPECT_TRUE(manager->hasRetryReward);
    EXPECT_EQ(world.ActiveSceneName(), "Level_4");
    EXPECT_EQ(built["Level_4"], 1);
}

TEST_F(LoseSceneTest, WithoutAVideoTheRewardedRetryDoesNothingAndThePlainOneLeads) {
    Enter("ReportScene", 3);
    Tap("ButtonRetryReward");
    EXPECT_EQ(Calls("ShowRewardedAd " + settings.AD_UNIT_REWARD), 0);
    EXPECT_EQ(world.ActiveSceneName(), "ReportScene");
    ASSERT_TRUE(Tap("ButtonRetry"));
    EXPECT_EQ(world.ActiveSceneName(), "Level_4");
    EXPECT_FALSE(manager->hasRetryReward);
}

}  // namespace
