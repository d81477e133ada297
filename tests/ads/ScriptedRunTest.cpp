/*
 * Steps the real scenes frame by frame against files on disk, then reads the SQLite databases back
 * to check what the run recorded. SetUp points the save, the analytics, the remote config and the
 * settings at one temporary directory before the world is built, and TearDown undoes this so that
 * later tests do not see it. RunUntil moves the run forward: after each frame it adds the
 * process's open sockets to a set that must still be empty at the end.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/EventLog.h"
#include "engine/services/PrefStore.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/ScopedEventLog.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/Retry.h"
#include "game/screens/UIManager.h"

namespace {

namespace fs = std::filesystem;

// Reads the first column of each row over a read-only connection of its own. A file that does not
// open or a query that does not prepare gives an empty list, so the caller's comparison fails
// instead. The column must not be NULL, as a string cannot be built from a null pointer.
std::vector<std::string> Column(const fs::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open. Both calls accept null, and a handle from a failed open has to be closed too.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The sockets among this process's open descriptors.
std::vector<std::string> OpenSockets() {
    std::vector<std::string> sockets;
    // With an error code these calls report failure instead of throwing, for instance when a
    // descriptor is gone by the time its link is read.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        const std::string target = fs::read_symlink(entry.path(), error).string();
        // On Linux a socket's link reads like "socket:[12345]", which is listed here as "7 ->
        // socket:[12345]" for descriptor 7. Searching backwards from position 0 makes this a
        // prefix test.
        if (target.rfind("socket:", 0) == 0) sockets.push_back(entry.path().filename().string() + " -> " + target);
    }
    return sockets;
}

// The whole game, headless, on a fresh profile on disk, ads always filled:
// boot, a level won with an ad watched, a level lost and retried.
class ScriptedRunTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's files.
    fs::path profile = fs::temp_directory_path() / ("stowaway-run-" + std::to_string(::getpid()));
    std::unique_ptr<engine::ScopedPlayerPrefs> prefs;
    std::unique_ptr<engine::ScopedEventLog> events;
    std::unique_ptr<engine::World> world;
    std::set<std::string> socketsSeen;

    void SetUp() override {
        fs::remove_all(profile);
        engine::Time::Reset();
        engine::Input::Reset();
        prefs = std::make_unique<engine::ScopedPlayerPrefs>(engine::PrefStore::Open(profile.string()));
        events = std::make_unique<engine::ScopedEventLog>(engine::EventLog::Open(profile.string()));
        engine::RemoteConfigFile::Use(profile.string());
        game::Settings::Load(profile.string());
        // Must follow Load, which would replace the override, and come before any scene creates
        // the ad service, which takes its fill rate and latency at creation.
        game::Settings::OverrideAds("ready");
        world = std::make_unique<engine::World>();
        world->AddSystem<engine::InputSystem>();
        world->AddSystem<engine::UiSystem>().draw = false;
        world->AddSystem<engine::PhysicsWorld>();
        world->AddSystem<engine::NavMesh>();
        world->AddSystem<engine::TweenManager>();
        world->AddSystem<engine::AnimationSystem>();
        content::RegisterScenes(*world);
    }

    void TearDown() override {
        // The world goes first, while the log and the preferences its objects use are still there.
        // The files are deleted last, once nothing holds them open.
        world.reset();
        events.reset();
        prefs.reset();
        engine::RemoteConfigFile::Use({});
        game::Settings::Load({});
        fs::remove_all(profile);
    }

    // Frames until `done` holds (at most `seconds` of game time), looking
    // for sockets after each.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // Unscaled time runs on while a popup stops game time, so the limit is still reached then.
        const float end = engine::Time::unscaledTime + seconds;
        // The condition is tested before the first step, so one that already holds costs no frame.
        while (!done()) {
            if (engine::Time::unscaledTime > end) return false;
            world->Step(1.0f / 60.0f);
            for (const std::string& socket : OpenSockets()) socketsSeen.insert(socket);
        }
        return true;
    }
    void Run(float seconds) {
        // The condition never holds, so this runs to the time limit, and the false that comes back
        // means nothing.
        RunUntil([] { return false; }, seconds);
    }
    bool InScene(const std::string& name) const { return world->ActiveSceneName() == name; }
};

TEST_F(ScriptedRunTest, AWholeRunWithAdsOpensNoSocketAndRecordsItsEvents) {
    world->LoadScene("Boot");
    // The scene's name alone is not enough: the calls below need its level manager to exist as
    // well.
    ASSERT_TRUE(RunUntil([this] { return InScene("Level_1") && game::LevelManager::Instance; }, 15.0f));
    game::AdManager* ads = game::AdManager::Instance;
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(RunUntil([ads] { return ads->HasReward(); }, 5.0f));

    // Level 1 won; on the win popup, the medium rectangle and a money video.
    game::GameManager::Instance->StartGame();
    Run(0.5f);
    game::LevelManager::Instance->EndLevel(true);
    ASSERT_TRUE(RunUntil([] { return game::UIManager::Instance && game::UIManager::Instance->winPopup->activeSelf(); },
                         3.0f));
    ads->ShowMREC();
    ads->ShowRewardAd(game::TypeReward::Money);
    Run(6.0f);
    ads->HideMREC();
    // The move to the next level is made in the interstitial's callback, so reaching Level_2 also
    // shows that the callback ran.
    ads->ShowInterstitial([] { game::UIManager::Instance->OnClickNextLevel(); });
    ASSERT_TRUE(RunUntil([this] { return InScene("Level_2") && game::LevelManager::Instance; }, 3.0f));

    // Level 2 lost, then retried from the lose scene.
    game::GameManager::Instance->StartGame();
    Run(0.5f);
    game::LevelManager::Instance->EndLevel(false);
    ASSERT_TRUE(RunUntil([this] { return InScene("EjectScene"); }, 3.0f));
    Run(0.5f);
    world->FindObjectOfType<game::Retry>()->OnClick();
    // A lost level is not passed: the retry leads back to Level_2.
    ASSERT_TRUE(RunUntil([this] { return InScene("Level_2") && game::LevelManager::Instance; }, 3.0f));
    Run(3.0f);

    EXPECT_TRUE(socketsSeen.empty()) << ::testing::PrintToString(socketsSeen);

    // The queries below use a separate connection, which sees only what has been written to the
    // file.
    engine::EventLog::Current().Flush();
    const fs::path analytics = profile / "analytics.db";
    // Name and parameters are joined by a space and compared as one string, so the exact spelling
    // of the JSON matters.
    const std::vector<std::string> names = Column(analytics, "SELECT name || ' ' || params FROM events ORDER BY id");
    for (const char* expected : {R"(Level_Win {"Level":"1"})", R"(Level_Lose {"Level":"2"})",
                                 R"(Show_Ads {"Ads_Type":"Reward"})", R"(SHOW_IR_REWARD_ADS {"af_currency":"USD"})"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    const auto impressions = std::count_if(names.begin(), names.end(), [](const std::string& name) {
        // The space after the name keeps "ad_impression_zel" out of the count.
        return name.rfind("ad_impression ", 0) == 0;
    });
    EXPECT_EQ(impressions, 3);  // the medium rectangle of the win popup, the video, the lose scene's rectangle
    EXPECT_EQ(Column(analytics, "SELECT name || '=' || value FROM user_properties ORDER BY name"),
              (std::vector<std::string>{"DayPlay=1", "Level=1"}));
    // The save keeps its one table; the analytics have their own file.
    EXPECT_EQ(Column(profile / "prefs.db", "SELECT name FROM sqlite_schema WHERE type = 'table'"),
              (std::vector<std::string>{"prefs"}));
}

}  // namespace
