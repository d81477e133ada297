/*
 * Steps a world by hand and checks which callbacks the local ad service fires, in what order, and
 * the state and counters it ends up with. The fixture swaps the service's random source for a
 * queue and turns callbacks into strings such as "video loaded", so a test can compare a whole
 * sequence at once. Later groups check the settings a new service takes on when it is created, and
 * the ad manager paying out through the service.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "AdsTest.h"
#include "game/ads/IMoneyReward.h"
#include "game/ads/LocalAdService.h"

namespace {

using game::LocalAdService;
using State = LocalAdService::State;

// The local ad service alone, its callbacks recorded with the frame clock.
class LocalAdServiceTest : public ::testing::Test {
protected:
    engine::World world;
    LocalAdService* service = nullptr;
    std::vector<std::string> events;
    // Handed out front first, one for each time the service asks.
    std::deque<float> rolls;

    LocalAdServiceTest() {
        // The clock is static, so without this a test would start at the time the previous one in
        // the process had reached.
        engine::Time::Reset();
        service = engine::GameObject::Create("AdService")->AddComponent<LocalAdService>();
        service->roll = [this] {
            // An empty queue answers 0.0, since front() on an empty deque is undefined. Tests with
            // a fill rate of 1 can therefore leave the queue alone.
            const float r = rolls.empty() ? 0.0f : rolls.front();
            if (!rolls.empty()) rolls.pop_front();
            return r;
        };
        Record(service->Events().rewarded, "video");
        Record(service->Events().interstitial, "inter");
        Record(service->Events().mrec, "mrec");
    }

    void Record(game::IAdMediation::FormatCallbacks& format, const std::string& name) {
        // The name is captured by value because the callbacks outlive this call, while the
        // caller's string is a temporary. A bare pointer will do for the second part, as it points
        // to a string literal.
        const auto note = [this, name](const char* what) {
            // The trailing generic arguments let one lambda fit callbacks that pass different
            // things after the first string.
            return [this, name, what](const std::string&, const auto&...) { events.push_back(name + " " + what); };
        };
        format.onLoaded = note("loaded");
        format.onLoadFailed = note("failed");
        format.onDisplayed = note("displayed");
        format.onHidden = note("closed");
        format.onRevenuePaid = note("paid");
        format.onReceivedReward = note("earned");
    }

    void Step() { world.Step(1.0f / 60.0f); }
    void RunSeconds(float seconds) { world.RunSeconds(seconds); }
};

struct LoadCase {
    const char* name;
    float fillRate;
    // The roll at an index decides the outcome at the same index.
    std::vector<float> rolls;
    std::vector<std::string> outcomes;  // of one load after another
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class LoadTest : public LocalAdServiceTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, ALoadEndsAfterTheLatencyFilledByTheFillRate) {
    const LoadCase& c = GetParam();
    service->fillRate = c.fillRate;
    service->latency = 1.5f;
    rolls.assign(c.rolls.begin(), c.rolls.end());
    for (const std::string& outcome : c.outcomes) {
        events.clear();
        service->LoadInterstitial("inter-unit");
        // Stops just short of the 1.5 s latency. The next 0.1 s reaches 1.55 s, so the load has to
        // end inside that short window.
        RunSeconds(1.45f);
        EXPECT_EQ(service->StateOf(LocalAdService::Format::Interstitial), State::Loading);
        EXPECT_TRUE(events.empty());
        RunSeconds(0.1f);
        EXPECT_EQ(events, (std::vector<std::string>{outcome}));
        // The next pass asks for a load from whichever state this leaves, Ready included, and must
        // find it Loading again.
        EXPECT_EQ(service->StateOf(LocalAdService::Format::Interstitial),
                  outcome == "inter loaded" ? State::Ready : State::Idle);
    }
}

// A load fills when its roll is strictly below the rate: at 0.5, rolls of 0.2 and 0.49 fill and
// 0.7 does not, and at 0.0 even a roll of 0.0 fails.
INSTANTIATE_TEST_SUITE_P(
    FillRates, LoadTest,
    ::testing::Values(LoadCase{"AlwaysFilled", 1.0f, {0.99f, 0.0f}, {"inter loaded", "inter loaded"}},
                      LoadCase{"NeverFilled", 0.0f, {0.0f, 0.5f}, {"inter failed", "inter failed"}},
                      LoadCase{"Half", 0.5f, {0.2f, 0.7f, 0.49f}, {"inter loaded", "inter failed", "inter loaded"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdServiceTest, WithNoLatencyALoadCompletesOnTheNextFrameNotDuringTheRequest) {
    service->fillRate = 1.0f;
    service->latency = 0.0f;
    service->LoadRewardedAd("video-unit");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(service->IsRewardedAdReady("video-unit"));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"video loaded"}));
    EXPECT_TRUE(service->IsRewardedAdReady("video-unit"));
    // Readiness belongs to the unit that was requested, not to the whole format.
    EXPECT_FALSE(service->IsRewardedAdReady("another-unit"));
}

struct VideoCase {
    const char* name;
    // Seconds after the show at which the test closes the video; empty lets it play out.
    std::optional<float> closeAt;
    std::vector<std::string> events;
    float endsAt;  // seconds after the show
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class VideoTest : public LocalAdServiceTest, public ::testing::WithParamInterface<VideoCase> {};

// Game time stands still (a popup may stop it); the video plays all the same.
TEST_P(VideoTest, AVideoReportsItsRewardBeforeItClosesUnlessClosedEarly) {
    const VideoCase& c = GetParam();
    service->fillRate = 1.0f;
    service->latency = 0.0f;
    service->LoadRewardedAd("video-unit");
    Step();
    events.clear();
    engine::Time::timeScale = 0.0f;
    const float shownAt = engine::Time::unscaledTime;
    service->ShowRewardedAd("video-unit");
    float endedAt = -1.0f;
    // The ten second limit keeps a video that never ends from hanging the test: endedAt then stays
    // at -1 and the check on it fails.
    while (endedAt < 0.0f && engine::Time::unscaledTime < shownAt + 10.0f) {
        if (c.closeAt && engine::Time::unscaledTime - shownAt >= *c.closeAt) service->CloseVideo();
        Step();
        if (!service->VideoPlaying()) endedAt = engine::Time::unscaledTime - shownAt;
    }
    EXPECT_EQ(events, c.events);
    // The end is only noticed on a frame boundary, so three frames of slack are allowed.
    EXPECT_NEAR(endedAt, c.endsAt, 0.05f);
    EXPECT_EQ(service->VideosEarned(), c.closeAt ? 0 : 1);
    EXPECT_EQ(service->VideosClosedEarly(), c.closeAt ? 1 : 0);
}

// Revenue is reported in both cases, because the ad was displayed. Only the reward depends on
// watching to the end.
INSTANTIATE_TEST_SUITE_P(
    Endings, VideoTest,
    ::testing::Values(VideoCase{"WatchedToTheEnd",
                                std::nullopt,
                                {"video displayed", "video paid", "video earned", "video closed"},
                                LocalAdService::VIDEO_SECONDS},
                      VideoCase{"ClosedEarly", 2.0f, {"video displayed", "video paid", "video closed"}, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdServiceTest, ShowingAVideoThatIsNotReadyDoesNothing) {
    service->latency = 1.0f;
    service->LoadRewardedAd("video-unit");
    service->ShowRewardedAd("video-unit");
    Step();
    EXPECT_FALSE(service->VideoPlaying());
    EXPECT_TRUE(events.empty());
}

TEST_F(LocalAdServiceTest, TheMediumRectangleIsPaidOncePerShowingAndOnlyWhenLoaded) {
    service->fillRate = 1.0f;
    service->latency = 0.5f;
    service->CreateMRec("mrec-unit", game::IAdMediation::Position::BottomCenter);
    // Asked for before the load is done, the showing is remembered: nothing is up at 0.3 s, and at
    // 0.6 s, past the 0.5 s latency, it appears without a second call.
    service->ShowMRec("mrec-unit");
    RunSeconds(0.3f);
    EXPECT_FALSE(service->MRecShown());
    EXPECT_TRUE(events.empty());
    RunSeconds(0.3f);
    EXPECT_TRUE(service->MRecShown());
    // Staying up for another second must not add a second payment.
    RunSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"mrec loaded", "mrec paid"}));

    service->HideMRec("mrec-unit");
    Step();
    EXPECT_FALSE(service->MRecShown());
    // Showing it again needs no new load, so only "mrec paid" is added.
    service->ShowMRec("mrec-unit");
    RunSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"mrec loaded", "mrec paid", "mrec paid"}));
}

class AdModeTest : public ::testing::Test {
protected:
    // Settings are shared by the whole process, so a mode set here would otherwise carry over into
    // later tests.
    void TearDown() override { game::Settings::Load({}); }
};

TEST_F(AdModeTest, TheCommandLineModesSetTheFillRateAndLatency) {
    struct Mode {
        const char* name;
        float fillRate;
        float latency;
    };
    game::Settings::Load({});
    const float shippedLatency = game::Settings::Current().adLatency;
    for (const Mode& mode : {Mode{"ready", 1.0f, 0.0f}, Mode{"none", 0.0f, shippedLatency},
                             Mode{"flaky", 0.5f, shippedLatency}}) {
        // Starts each mode from fresh settings. Otherwise the zero latency of "ready" would still
        // be there for "none" and "flaky", which keep the shipped one.
        game::Settings::Load({});
        ASSERT_TRUE(game::Settings::OverrideAds(mode.name));
        engine::World world;
        auto* service = engine::GameObject::Create("AdService")->AddComponent<LocalAdService>();
        EXPECT_EQ(service->fillRate, mode.fillRate) << mode.name;
        EXPECT_EQ(service->latency, mode.latency) << mode.name;
        EXPECT_EQ(service->revenue, game::Settings::Current().adRevenue) << mode.name;
    }
    EXPECT_FALSE(game::Settings::OverrideAds("sometimes"));
}

// The ad manager over the local service, as the game runs it.
class LocalAdsTest : public AdsTest {
protected:
    struct WinScreen : engine::Component, game::IMoneyReward {
        int32_t shown = 0;
        int32_t LevelBonusMoney() const override { return 50; }
        void ShowMoneyBonus(int32_t money) override { shown = money; }
    };
    LocalAdService* service = nullptr;
    WinScreen* screen = nullptr;

    void SetUp() override {
        service = Add<LocalAdService>("AdService");
        service->fillRate = 1.0f;
        service->latency = 0.5f;
        // Has to be in place before the ads are requested, or the request would not go to this
        // service.
        ads->mediation = service;
        screen = Add<WinScreen>("UIManager");
        ads->RequestAdsAtStartGame();
        RunSeconds(1.0f);
        ASSERT_TRUE(ads->HasReward());
    }
};

TEST_F(LocalAdsTest, AVideoWatchedToTheEndPaysAndTheNextOneLoads) {
    ads->ShowRewardAd(game::TypeReward::Money);
    RunSeconds(LocalAdService::VIDEO_SECONDS + 0.1f);
    // With a level bonus of 50 the screen is told 150, three times the bonus, while the player's
    // money goes from 0 to 100.
    EXPECT_EQ(gm->currentMoney, 100);
    EXPECT_EQ(screen->shown, 150);
    EXPECT_EQ(ads->typeReward, game::TypeReward::None);
    // Only 0.1 s has passed since the video ended, less than the 0.5 s latency, so the next one is
    // still loading. Another 0.6 s is enough.
    EXPECT_FALSE(ads->HasReward());
    RunSeconds(0.6f);
    EXPECT_TRUE(ads->HasReward());
}

TEST_F(LocalAdsTest, AVideoClosedEarlyPaysNothing) {
    ads->ShowRewardAd(game::TypeReward::Money);
    RunSeconds(2.0f);
    service->CloseVideo();
    // Long enough for the video to have reached its end had the close been ignored, and for the
    // next one to load.
    RunSeconds(LocalAdService::VIDEO_SECONDS);
    EXPECT_EQ(gm->currentMoney, 0);
    EXPECT_EQ(screen->shown, 0);
    EXPECT_EQ(ads->typeReward, game::TypeReward::None);
    EXPECT_TRUE(ads->HasReward());
}

TEST_F(LocalAdsTest, AShownMediumRectangleIsOneImpressionInAnalytics) {
    ads->ShowMREC();
    RunSeconds(1.0f);
    // One impression is logged under two names. This has to be an assertion that stops the test,
    // as the lines below index into the list.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "ad_impression");
    EXPECT_NE(analytics->events[0].params.find(R"("ad_format":"MREC")"), std::string::npos);
    EXPECT_EQ(analytics->events[1].name, "ad_impression_zel");
}

}  // namespace
