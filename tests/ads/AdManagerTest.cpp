/*
 * Checks the ad manager from both sides: requests go in through its methods, answers come in
 * through the mediation callbacks the tests fire, and the recorded calls and events show what it
 * did. The usual path is StartAds, a cleared call list, one action, then a comparison of the whole
 * list, so an extra or reordered call fails as well as a missing one. Load retries depend on game
 * time and are measured by stepping the world. The last tests cover a duplicate manager, a missing
 * service and the consent steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTest.h"

namespace {

using game::TypeReward;

// The key has to reach the service before it is initialised, and nothing is loaded until the
// callback arrives. The medium rectangle's refresh is stopped before the rectangle is created.
TEST_F(AdsTest, TheFormatsStartInOrderOnlyOnceTheServiceSaysItIsInitialised) {
    ads->RequestAdsAtStartGame();
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"SetSdkKey " + settings.AD_SDK_KEY, "InitializeSdk"}));

    mediation->calls.clear();
    mediation->callbacks.onSdkInitialized();
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{
                                    "LoadInterstitial " + settings.AD_UNIT_INTERSTITIAL,
                                    "LoadRewardedAd " + settings.AD_UNIT_REWARD,
                                    "CreateBanner " + settings.AD_UNIT_BANNER,
                                    "StopMRecAutoRefresh " + settings.AD_UNIT_MREC,
                                    "CreateMRec " + settings.AD_UNIT_MREC,
                                }));
}

// The checks fall between the stages, at roughly 0.15, 0.25 and 0.35 s against stages at 0.2 and
// 0.3 s, so a frame more or less does not move a stage across a check.
TEST_F(AdsTest, TheStartRoutineStartsTheAdsAtStageThreeAndAnalyticsAtStageFour) {
    gm->SetEnabled(true);
    Step();  // the routine's first stage
    RunSeconds(0.15f);
    EXPECT_TRUE(mediation->calls.empty());
    EXPECT_FALSE(analytics->collectionEnabled);
    RunSeconds(0.1f);  // stage 3 at 0.2 s
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"SetSdkKey " + settings.AD_SDK_KEY, "InitializeSdk"}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::AnalyticsManager::KEY_DAY_PLAY));

    RunSeconds(0.1f);  // stage 4 at 0.3 s
    EXPECT_TRUE(analytics->collectionEnabled);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(game::AnalyticsManager::KEY_DAY_PLAY));
}

// The delays between a failed load and the next request, failure after failure.
struct RetryCase {
    // Also the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* format;
    int index;  // into FakeMediation::loadTimes
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.format; }

// Runs one set of checks for both formats. The index picks the callbacks to fire and the list of
// load times to watch, so the two must agree on 0 for interstitial and 1 for rewarded.
class RetryTest : public AdsTest, public ::testing::WithParamInterface<RetryCase> {
protected:
    void Fail() {
        auto& events = GetParam().index == 0 ? mediation->callbacks.interstitial : mediation->callbacks.rewarded;
        events.onLoadFailed("unit", 204);
    }
    void Load() {
        auto& events = GetParam().index == 0 ? mediation->callbacks.interstitial : mediation->callbacks.rewarded;
        events.onLoaded("unit", {});
    }
    // Fails the current load and gives the seconds until the next request.
    float FailAndWait() {
        // A reference, not a copy, so that the loop sees a request arrive while the world steps.
        std::vector<float>& times = mediation->loadTimes[GetParam().index];
        const size_t before = times.size();
        const float failedAt = engine::Time::time;
        // Stepping by a quarter second, which binary floating point holds exactly, adds no
        // rounding to the measured delay. The loop gives up after 200 s, far beyond the longest
        // expected wait of 64 s.
        Fail();
        while (times.size() == before && engine::Time::time < failedAt + 200.0f) Step(0.25f);
        // The -1 for a request that did not come matches no expected delay, so the comparison
        // fails instead of hanging.
        return times.size() > before ? times.back() - failedAt : -1.0f;
    }
};

// The wait is two to the power of the failures in a row, with the power held at six: the third
// failure waits 8 s, the sixth 64 s, and the seventh 64 s again instead of 128 s.
TEST_P(RetryTest, DelaysDoubleFromTwoSecondsToSixtyFourAndASuccessStartsAgain) {
    StartAds();
    std::vector<float> delays;
    for (int i = 0; i < 7; ++i) delays.push_back(FailAndWait());
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));

    Load();
    // A successful load puts the failure count back to zero, which is why the next failure waits 2
    // s and not 64 s.
    EXPECT_EQ(GetParam().index == 0 ? ads->countLoadInter : ads->countLoadReward, 0);
    EXPECT_EQ(FailAndWait(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Formats, RetryTest, ::testing::Values(RetryCase{"interstitial", 0}, RetryCase{"rewarded", 1}),
                         [](const auto& info) { return std::string(info.param.format); });

TEST_F(AdsTest, ShowInterstitialRunsTheWayOnAtOnceAndShowsNothing) {
    StartAds();
    mediation->calls.clear();
    int ran = 0;
    ads->ShowInterstitial([&ran] { ++ran; });
    // Checked before any step, so the callback must have run inside the call itself. Callers can
    // rely on going on at once, and a null callback is accepted.
    EXPECT_EQ(ran, 1);
    ads->ShowInterstitial(nullptr);
    EXPECT_EQ(ran, 1);
    // Gives anything put off to the next frame a chance to show up before the lists are found
    // empty.
    Step();
    EXPECT_TRUE(mediation->calls.empty());
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AdsTest, AnImpressionPaysEvenAtZeroRevenueIsLoggedTwiceAndSentToAttribution) {
    StartAds();
    game::IAdMediation::AdInfo info{"0000000000000e03", "REWARDED", "SomeNetwork", "win_popup", 0.0};
    mediation->callbacks.rewarded.onRevenuePaid("0000000000000e03", info);

    const std::string params = R"({"ad_platform":")" + settings.adPlatform +
                               R"(","ad_source":"SomeNetwork","ad_unit_name":"0000000000000e03",)"
                               R"("ad_format":"REWARDED","value":0.0,"currency":"USD"})";
    // Zero revenue is not filtered out, and both event names carry exactly the same parameters,
    // with the value written as 0.0.
    EXPECT_EQ(analytics->events, (std::vector<Logged>{{"ad_impression", params}, {"ad_impression_zel", params}}));
    EXPECT_EQ(attribution->events,
              (std::vector<Logged>{{"revenue monetizationNetworkEx " + settings.adPlatform + " USD 0.0",
                                    R"({"country":"","ad_unit":"0000000000000e03","ad_type":"REWARDED",)"
                                    R"("placement":"win_popup"})"}}));
}

TEST_F(AdsTest, ARewardedRequestWithNoVideoReadyIsReportedAndNothingElseHappens) {
    StartAds();
    mediation->calls.clear();
    ads->ShowRewardAd(TypeReward::Money);
    EXPECT_EQ(analytics->events, (std::vector<Logged>{{"Not_Show_Ads", R"({"Ads_Type":"Reward"})"}}));
    EXPECT_TRUE(mediation->calls.empty());
    EXPECT_TRUE(attribution->events.empty());
    // The request leaves no pending kind behind, so a reward reported later has nothing to pay.
    EXPECT_EQ(ads->typeReward, TypeReward::None);
    EXPECT_FALSE(ads->HasReward());
}

TEST_F(AdsTest, ARewardedRequestShowsTheVideoAndReportsItTwice) {
    StartAds();
    mediation->calls.clear();
    mediation->rewardedReady = true;
    EXPECT_TRUE(ads->HasReward());
    ads->ShowRewardAd(TypeReward::Weapon, game::TypeWeapon::Gun, nullptr);
    // The kind and the weapon are kept in the manager because the payout comes later, through a
    // callback that carries neither.
    EXPECT_EQ(ads->typeReward, TypeReward::Weapon);
    EXPECT_EQ(ads->currentTypeWeapon, game::TypeWeapon::Gun);
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"ShowRewardedAd " + settings.AD_UNIT_REWARD}));
    EXPECT_EQ(attribution->events, (std::vector<Logged>{{"SHOW_IR_REWARD_ADS", R"({"af_currency":"USD"})"}}));
    EXPECT_EQ(analytics->events, (std::vector<Logged>{{"Show_Ads", R"({"Ads_Type":"Reward"})"}}));
}

TEST_F(AdsTest, AClosedVideoClearsThePendingRewardAndLoadsTheNext) {
    StartAds();
    mediation->rewardedReady = true;
    ads->ShowRewardAd(TypeReward::Treasure);
    // Cleared after the request, so the list below holds just the reaction to the close.
    mediation->calls.clear();
    mediation->callbacks.rewarded.onHidden(settings.AD_UNIT_REWARD, {});
    // The video closes here without a reward callback, and the close alone drops the pending kind.
    // A reward therefore has to be reported before the close to be paid.
    EXPECT_EQ(ads->typeReward, TypeReward::None);
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"LoadRewardedAd " + settings.AD_UNIT_REWARD}));
}

TEST_F(AdsTest, TheBannerIsCreatedButShowingItDoesNothing) {
    StartAds();
    mediation->calls.clear();
    ads->ShowBanner();
    EXPECT_TRUE(mediation->calls.empty());
    ads->HideBanner();
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"HideBanner " + settings.AD_UNIT_BANNER}));
}

TEST_F(AdsTest, TheMediumRectangleHidesWhenLoadedShowsOnRequestAndRetriesAtOnce) {
    StartAds();
    mediation->calls.clear();
    const std::string& unit = settings.AD_UNIT_MREC;
    mediation->callbacks.mrec.onLoaded(unit, {});
    ads->ShowMREC();
    ads->HideMREC();
    mediation->callbacks.mrec.onLoadFailed(unit, 204);
    // The calls come, in order, from the load, the show, the hide and the failure, which accounts
    // for the last two. No frame is stepped in between, so this retry has no delay, unlike those
    // of the other formats.
    EXPECT_EQ(mediation->calls, (std::vector<std::string>{"HideMRec " + unit, "ShowMRec " + unit, "HideMRec " + unit,
                                                          "StopMRecAutoRefresh " + unit, "CreateMRec " + unit}));
}

TEST_F(AdsTest, ASecondAdManagerDestroysItselfAndLeavesTheFirstInCharge) {
    Add<game::AdManager>("SecondAdManager");
    // The duplicate is given one frame to remove itself; after it, its object can no longer be
    // found.
    Step();
    EXPECT_EQ(game::AdManager::Instance, ads);
    EXPECT_EQ(engine::GameObject::Find("SecondAdManager"), nullptr);
}

TEST_F(AdsTest, WithoutAMediationServiceTheAdManagerWarnsOnceAndStaysOff) {
    // Taken away before the step, in which the manager finds no service, warns and disables
    // itself. The calls further down must then cope with the null pointer.
    ads->mediation = nullptr;
    testing::internal::CaptureStderr();
    Step();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("no ad mediation service"), std::string::npos);
    EXPECT_FALSE(ads->enabled());
    ads->RequestAdsAtStartGame();
    ads->ShowRewardAd(TypeReward::Money);
    EXPECT_FALSE(ads->HasReward());
}

TEST_F(AdsTest, TheConsentStepAsksForTheInformationThenTheForm) {
    // Answers inside the call, so both consent steps are over when GatherConsent returns and no
    // frame has to be stepped.
    struct FakeConsent : engine::Component, game::IConsentForm {
        std::vector<std::string> calls;
        std::string error;
        void RequestConsentInfoUpdate(Done done) override {
            calls.push_back("info");
            done(error);
        }
        void LoadAndShowConsentFormIfRequired(Done done) override {
            calls.push_back("form");
            done({});
        }
    };
    auto* consent = Add<FakeConsent>();
    ads->consentForm = consent;
    ads->GatherConsent();
    EXPECT_EQ(consent->calls, (std::vector<std::string>{"info", "form"}));

    consent->calls.clear();
    consent->error = "offline";
    DebugLines lines;
    ads->GatherConsent();
    // An error from the information step ends the sequence: the form is not asked for and the
    // error goes to the debug lines.
    EXPECT_EQ(consent->calls, (std::vector<std::string>{"info"}));
    EXPECT_EQ(lines.Take(), (std::vector<std::string>{"[debug] consent information: offline"}));
}

}  // namespace
