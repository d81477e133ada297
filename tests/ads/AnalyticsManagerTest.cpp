/*
 * Checks what the analytics manager sends to its service and what it keeps in the player
 * preferences. Tables of cases drive the day count, the tracking events and the remote
 * configuration fetch, with one test body for each table. The day tests replace the manager's
 * source of the date, so they do not depend on the day they run. The fetch tests write real files
 * into a temporary folder and move the world's clock past the fetch latency before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "AdsTest.h"
#include "engine/services/RemoteConfigFile.h"

namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using game::AnalyticsManager;
using Properties = std::vector<std::pair<std::string, std::string>>;

TEST_F(AdsTest, WithTheServiceUnavailableOneLineNamesTheStatusAndNothingElseStarts) {
    // Set before InitAnalytics, because the fake reports its status during that call.
    analytics->status = game::IAnalyticsService::DependencyStatus::UnavailableMissing;
    DebugLines lines;
    tracking->InitAnalytics();
    // Gives work that the start-up might have delayed time to show itself before the checks below.
    RunSeconds(2.0f);
    EXPECT_EQ(lines.Take(),
              (std::vector<std::string>{"[debug] Could not resolve all analytics dependencies: UnavailableMissing"}));
    EXPECT_FALSE(analytics->collectionEnabled);
    EXPECT_FALSE(PlayerPrefs::HasKey(AnalyticsManager::KEY_DAY_PLAY));
    EXPECT_TRUE(analytics->properties.empty());

    // The game's events still reach the service.
    tracking->TrackingLevelWin(4);
    EXPECT_EQ(analytics->events, (std::vector<Logged>{{"Level_Win", R"({"Level":"4"})"}}));
}

// One stored state, the date of the visit and what must follow. An empty optional leaves its key
// unset, which is not the same as storing a zero. The properties are the complete list of expected
// calls, in order.
struct DayCase {
    const char* name;
    std::optional<int> dayPlay;
    std::optional<int> lastPlayed;
    std::optional<std::string> lastPlayedDate;
    std::chrono::year_month_day today;
    int expected;
    Properties properties;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class DayPlayTest : public AdsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayPlayTest, CountsEachNewDayOnce) {
    const DayCase& c = GetParam();
    if (c.dayPlay) PlayerPrefs::SetInt(AnalyticsManager::KEY_DAY_PLAY, *c.dayPlay);
    if (c.lastPlayed) PlayerPrefs::SetInt(AnalyticsManager::KEY_LAST_PLAYED, *c.lastPlayed);
    if (c.lastPlayedDate) PlayerPrefs::SetString(AnalyticsManager::KEY_LAST_PLAYED_DATE, *c.lastPlayedDate);
    // The manager asks this function for the date, so it must be replaced before CheckDayPlay.
    tracking->today = [date = c.today] { return date; };
    tracking->CheckDayPlay();
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsManager::KEY_DAY_PLAY), c.expected);
    // This key holds just the day of the month: 5 for both 2025-03-05 and 2025-04-05. The full
    // date has a key of its own.
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsManager::KEY_LAST_PLAYED), static_cast<int>(unsigned(c.today.day())));
    // The expected text is built here with zero padding, so 5 March 2025 gives "2025-03-05". Its
    // ten characters and the terminator fit the buffer.
    EXPECT_EQ(PlayerPrefs::GetString(AnalyticsManager::KEY_LAST_PLAYED_DATE), [&] {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(c.today.year()), unsigned(c.today.month()),
                      unsigned(c.today.day()));
        return std::string(text);
    }());
    EXPECT_EQ(analytics->properties, c.properties);
}

// A stored count of 4 stays 4 on the same date and becomes 5 on a new one. In SameDayOfALaterMonth
// the day number is 5 both times, so the stored full date has to tell the visits apart. FirstRun
// expects the property twice, both times with the value 1. The lambda at the end supplies the test
// names, which must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Days, DayPlayTest,
    ::testing::Values(
        DayCase{"FirstRun", {}, {}, {}, 2025y / 3 / 5, 1, {{"DayPlay", "1"}, {"DayPlay", "1"}}},
        DayCase{"SameDayAgain", 4, 5, "2025-03-05", 2025y / 3 / 5, 4, {{"DayPlay", "4"}}},
        DayCase{"NextDay", 4, 5, "2025-03-05", 2025y / 3 / 6, 5, {{"DayPlay", "5"}}},
        DayCase{"SameDayOfALaterMonth", 4, 5, "2025-03-05", 2025y / 4 / 5, 5, {{"DayPlay", "5"}}},
        DayCase{"SameDayOfALaterYear", 4, 5, "2025-03-05", 2026y / 3 / 5, 5, {{"DayPlay", "5"}}},
        // A save from before the whole date was kept: the day of the month decides, as it always did.
        DayCase{"OldSaveOnTheSameDayOfTheMonth", 4, 5, {}, 2025y / 4 / 5, 4, {{"DayPlay", "4"}}},
        DayCase{"OldSaveOnAnotherDay", 4, 5, {}, 2025y / 4 / 6, 5, {{"DayPlay", "5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheDayCountIsSavedAtOnce) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stowaway-days-" + std::to_string(::getpid()));
    // Kept so that the fixture's own store can be put back at the end of the block.
    engine::PrefStore& memory = PlayerPrefs::Store();
    {
        const auto store = engine::PrefStore::Open(folder.string());
        // Use gets a plain pointer while the local variable keeps ownership, so the store has to
        // outlive its time as the current one.
        PlayerPrefs::Use(store.get());
        tracking->today = [] { return 2025y / 3 / 5; };
        tracking->CheckDayPlay();
        // Another reader of the file sees only what was flushed.
        const auto reader = engine::PrefStore::Open(folder.string());
        // The writing store is still open at this point, so values that it saved only on closing
        // would not be found.
        EXPECT_EQ(reader->GetInt(AnalyticsManager::KEY_DAY_PLAY), 1);
        EXPECT_EQ(reader->GetString(AnalyticsManager::KEY_LAST_PLAYED_DATE), "2025-03-05");
        // Must come before the closing brace, which destroys the file store; otherwise the
        // preferences would be left with a dangling pointer.
        PlayerPrefs::Use(&memory);
    }
    std::filesystem::remove_all(folder);
}

// The call is held as a function, so one test body can drive methods that take different parameter
// types.
struct TrackingCase {
    const char* name;
    std::function<void(AnalyticsManager&)> call;
    Logged logged;
};

void PrintTo(const TrackingCase& c, std::ostream* out) { *out << c.name; }

class TrackingTest : public AdsTest, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(TrackingTest, EachOperationLogsItsEventWithItsOneParameter) {
    GetParam().call(*tracking);
    // Comparing with a list of one also fails when an operation logs nothing or logs twice.
    EXPECT_EQ(analytics->events, (std::vector<Logged>{GetParam().logged}));
}

using game::TypeAds;
// Level numbers are expected as JSON strings, so 12 arrives as "12" in quotes, and ad types arrive
// as the names of their enumerators.
INSTANTIATE_TEST_SUITE_P(
    Events, TrackingTest,
    ::testing::Values(
        TrackingCase{"LevelWin", [](AnalyticsManager& a) { a.TrackingLevelWin(12); }, {"Level_Win", R"({"Level":"12"})"}},
        TrackingCase{"LevelLose", [](AnalyticsManager& a) { a.TrackingLevelLose(3); }, {"Level_Lose", R"({"Level":"3"})"}},
        TrackingCase{"AdsShow", [](AnalyticsManager& a) { a.TrackingAdsShow(TypeAds::Interstitial); },
                     {"Show_Ads", R"({"Ads_Type":"Interstitial"})"}},
        TrackingCase{"AdsNotShow", [](AnalyticsManager& a) { a.TrackingAdsNotShow(TypeAds::Reward); },
                     {"Not_Show_Ads", R"({"Ads_Type":"Reward"})"}},
        TrackingCase{"AdsFail", [](AnalyticsManager& a) { a.TrackingAdsFail(TypeAds::Banner); },
                     {"Load_Ads_Fail", R"({"Ads_Type":"Banner"})"}},
        TrackingCase{"RewardShowFail", [](AnalyticsManager& a) { a.TrackingRewardShowFail(TypeAds::Reward); },
                     {"Show_Reward_Ads_Fail", R"({"Ads_Type":"Reward"})"}},
        TrackingCase{"AdsClick", [](AnalyticsManager& a) { a.TrackingAdsClick(TypeAds::Reward); },
                     {"Click_Ads", R"({"Ads_Type":"Reward"})"}},
        TrackingCase{"IAPClick", [](AnalyticsManager& a) { a.TrackingIAPClick("coins_1"); },
                     {"IAP_Click", R"({"Package":"coins_1"})"}},
        TrackingCase{"IAPBought", [](AnalyticsManager& a) { a.TrackingIAPBought("coins_2"); },
                     {"IAP_Bought", R"({"Package":"coins_2"})"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, UserPropertiesGoToTheService) {
    tracking->SetPropertieUser("Level", "Bonus");
    EXPECT_EQ(analytics->properties, (Properties{{"Level", "Bonus"}}));
}

// The remote configuration, read from the profile folder after its latency.
struct FetchCase {
    const char* name;
    std::optional<std::string> file;  // none: no file
    std::vector<std::string> lines;   // the debug lines of the fetch, after the service's own
    // The flag starts as false, so true can only come from the file. ConsentOff and the failed
    // fetches all end with false and are told apart by their lines.
    bool consentForm;
};

void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class RemoteFileTest : public AdsTest {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stowaway-remote-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(folder);
        // The folder is a process-wide setting, which is why TearDown has to clear it again for
        // the tests that follow.
        engine::RemoteConfigFile::Use(folder.string());
    }
    void TearDown() override {
        engine::RemoteConfigFile::Use({});
        std::filesystem::remove_all(folder);
    }
};

class FetchTest : public RemoteFileTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTest, AFetchReadsTheFileAfterItsLatencyAndOnlyAGoodOneChangesAnything) {
    const FetchCase& c = GetParam();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // fetch starts.
    if (c.file) std::ofstream(folder / engine::RemoteConfigFile::FILE_NAME) << *c.file;
    tracking->ConsentForm = false;
    DebugLines lines;
    tracking->FetchDataAsync();
    // Stops 0.05 seconds short of the latency, where the flag must still be off. The next run of
    // 0.2 seconds ends about 0.15 seconds past it.
    RunSeconds(game::LocalRemoteConfig::FETCH_LATENCY - 0.05f);
    EXPECT_FALSE(tracking->ConsentForm);
    RunSeconds(0.2f);
    std::vector<std::string> logged;
    for (const std::string& line : lines.Take())
        if (line.find("remote config:") == std::string::npos) logged.push_back(line);
    // An ASSERT, because the loop below uses the same index for both lists and needs them equally
    // long.
    ASSERT_EQ(logged.size(), c.lines.size()) << ::testing::PrintToString(logged);
    // Searching backwards from position 0 tests for a prefix, so the fetch time that ends one of
    // the lines is not compared.
    for (size_t i = 0; i < logged.size(); ++i) EXPECT_EQ(logged[i].rfind("[debug] " + c.lines[i], 0), 0u) << logged[i];
    EXPECT_EQ(tracking->ConsentForm, c.consentForm);
}

// NotAnObject is valid JSON but an array, and it counts as a failed fetch like a missing file. The
// additional key in ConsentOff does not make the fetch fail.
INSTANTIATE_TEST_SUITE_P(
    Files, FetchTest,
    ::testing::Values(
        FetchCase{"Missing", {}, {"Fetch encountered an error.", "Fetch failed for unknown reason"}, false},
        FetchCase{"NotJson", "AOA_OPEN=true", {"Fetch encountered an error.", "Fetch failed for unknown reason"}, false},
        FetchCase{"NotAnObject", "[true]", {"Fetch encountered an error.", "Fetch failed for unknown reason"}, false},
        FetchCase{"ConsentOn",
                  R"({"AOA_OPEN":true})",
                  {"Fetch completed successfully!", "Remote data loaded and ready (last fetch time "},
                  true},
        FetchCase{"ConsentOff",
                  R"({"AOA_OPEN":false,"other":1})",
                  {"Fetch completed successfully!", "Remote data loaded and ready (last fetch time "},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe of that name would block the start, a link to a device would never
// end: neither is read, and the fetch fails.
TEST_F(RemoteFileTest, APipeOrADeviceIsNoConfiguration) {
    const auto file = folder / engine::RemoteConfigFile::FILE_NAME;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(engine::RemoteConfigFile::Read(error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The pipe has to go first, since a symlink cannot be created under a name that exists.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_FALSE(engine::RemoteConfigFile::Read(error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(RemoteFileTest, AFailedFetchLeavesTheConsentFlagAsItWas) {
    std::ofstream(folder / engine::RemoteConfigFile::FILE_NAME) << R"({"AOA_OPEN":true})";
    tracking->FetchDataAsync();
    RunSeconds(1.0f);
    // The flag has to be on before the second fetch, or the last check could not show that a
    // failure leaves it alone.
    ASSERT_TRUE(tracking->ConsentForm);
    // Opening the stream truncates the file, so nothing of the good configuration remains.
    std::ofstream(folder / engine::RemoteConfigFile::FILE_NAME) << "{broken";
    tracking->FetchDataAsync();
    RunSeconds(1.0f);
    EXPECT_TRUE(tracking->ConsentForm);
}

}  // namespace
