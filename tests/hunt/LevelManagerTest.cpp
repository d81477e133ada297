/*
 * Brings levels to their end and checks what follows: the scene loaded, the money credited, and
 * the counters and prefs left behind. Build loads a small scene with a LevelManager and a tracker
 * that logs its calls, then sets the game running; a test ends the level through task progress,
 * crew deaths or EndLevel. Some results are there at once and others come a second of game time
 * later, so several tests look on both sides of that second. The last two tests cover the handing
 * out of colours and the placing of rooms instead.
 */
#include <string>
#include <vector>

#include "HuntTest.h"
#include "engine/services/PrefStore.h"
#include "game/hunt/ILevelTracking.h"
#include "game/hunt/LevelManager.h"

namespace {

using engine::PlayerPrefs;
using game::GameState;
using game::LevelManager;

// Logs each call as text in one list, so a single comparison checks the values, their order and
// that no further call was made.
struct FakeTracking : engine::Component, game::ILevelTracking {
    std::vector<std::string> calls;
    void TrackingLevelWin(int level) override { calls.push_back("win " + std::to_string(level)); }
    void TrackingLevelLose(int level) override { calls.push_back("lose " + std::to_string(level)); }
    void SetPropertieUser(std::string_view name, std::string_view value) override {
        calls.push_back(std::string(name) + "=" + std::string(value));
    }
};

class LevelManagerTest : public HuntTest {
protected:
    LevelManager* level = nullptr;
    FakeTracking* tracking = nullptr;

    // A level with its control canvas, running.
    void Build(int number, int crew = 3) {
        manager->currentLevel = number;
        manager->currentLevelTakeKey = number;  // no key draw
        world.RegisterScene("Test", [this, number, crew] {
            level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            level->level = number;
            level->numCrewmate = crew;
            level->bonusMoney = 50;
            engine::GameObject::Create("CanvasControl");
            tracking = engine::GameObject::Create("Analytics")->AddComponent<FakeTracking>();
        });
        world.LoadScene("Test");
        // The scene lambda runs during these frames, not inside LoadScene, so level and tracking
        // must not be used before them.
        Step(2);
        // Has to come after the frames above, since the level manager sets the state to Start when
        // it starts.
        manager->gameState = GameState::Running;
    }
};

// One event of a level's end game.
struct Event {
    enum Kind { Task, Death, Report } kind;
    // Read for Task events only.
    float percent = 0.0f;
};
Event Task(float p) { return {Event::Task, p}; }
constexpr Event DEATH{Event::Death};
constexpr Event REPORT{Event::Report};

struct EndCase {
    const char* name;
    std::vector<Event> events;
    const char* scene;  // after the second that follows the end; "Test" = still here (won)
    int levelAfter;
};

class EndTest : public LevelManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, TheFirstEndDecidesTheScene) {
    const EndCase& c = GetParam();
    Build(4, /*crew=*/2);
    // No frame passes between the events, so those after the deciding one reach a level that has
    // already ended and must not change its outcome.
    for (const Event& e : c.events) {
        if (e.kind == Event::Task) level->AddProcessTask(e.percent);
        if (e.kind == Event::Death) level->CrewmateDie();
        if (e.kind == Event::Report) level->EndLevel(false);
    }
    // The state and the removed controls are checked before any frame runs: both belong to the end
    // itself, while the scene change waits.
    EXPECT_EQ(manager->gameState, GameState::GameOver);
    EXPECT_EQ(engine::GameObject::Find("CanvasControl"), nullptr);
    // 0.9 and then 0.2 seconds bracket the one-second delay: nothing has changed at 0.9, and the
    // new scene is there at 1.1.
    Seconds(0.9f);
    EXPECT_EQ(world.ActiveSceneName(), "Test");
    Seconds(0.2f);
    EXPECT_EQ(world.ActiveSceneName(), c.scene);
    EXPECT_EQ(manager->currentLevel, c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndTest,
    ::testing::Values(
        EndCase{"TasksReachingOneThenAReport", {Task(0.5f), Task(0.5f), REPORT}, "ReportScene", 4},
        EndCase{"TwelveEqualSharesAddUpToDone", std::vector<Event>(12, Task(1.0f / 12)), "ReportScene", 4},
        EndCase{"AReportAt99Percent", {Task(0.99f), REPORT}, "EjectScene", 4},
        EndCase{"TasksDoneInTheSecondAfterAReport", {REPORT, Task(1.0f)}, "EjectScene", 4},
        EndCase{"LastCrewmateDiesAt95Percent", {Task(0.95f), DEATH, DEATH, Task(0.1f), REPORT}, "Test", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, AWinCreditsFiveTimesTheMoneyOneSecondLaterAndTracksIt) {
    // With a crew of one, a single death wins the level.
    Build(4, /*crew=*/1);
    manager->currentMoney = 100;
    manager->countGameOver = 2;
    level->CrewmateDie();
    EXPECT_EQ(manager->countGameOver, 0);
    // The next level is stored at once, before the delay, while the money is credited only after
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
    Seconds(0.9f);
    EXPECT_EQ(manager->currentMoney, 100);
    Seconds(0.2f);
    // Build sets bonusMoney to 50, so 100 + 5 * 50 = 350.
    EXPECT_EQ(manager->currentMoney, 350);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 350);
    // The tracker is given the level just won, 4, although the stored level is already 5.
    EXPECT_EQ(tracking->calls, (std::vector<std::string>{"win 4", "Level=4"}));
}

TEST_F(LevelManagerTest, ALossCountsUpAndSavesNothing) {
    Build(4);
    manager->countGameOver = 1;
    level->EndLevel(false);
    Seconds(1.1f);
    // A loss adds to the count, 1 to 2, where the win above set it back to 0.
    EXPECT_EQ(manager->countGameOver, 2);
    // HasKey tells a pref that was never written from one holding a default value.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
}

struct WinCase {
    int level;
    int isPlayedBonus;  // -1: not stored
    int maxLevel;       // -1: not stored
};

class WinTest : public LevelManagerTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, MarkersStoredByAWin) {
    const WinCase& c = GetParam();
    // The case that expects 0 starts with a stored 1, so a 0 afterwards must come from the win.
    // The other cases delete the key, so reading back the default of -1 shows that the win did not
    // write it. This happens before Build, so the level starts with the prefs already in place.
    PlayerPrefs::SetInt(game::Constant::KEY_IS_PLAYED_BONUS, 1);
    if (c.isPlayedBonus < 0) PlayerPrefs::DeleteKey(game::Constant::KEY_IS_PLAYED_BONUS);
    Build(c.level, /*crew=*/1);
    level->CrewmateDie();
    EXPECT_EQ(manager->currentLevel, c.level + 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::KEY_IS_PLAYED_BONUS, -1), c.isPlayedBonus);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel", -1), c.maxLevel);
}

// Each pair straddles a limit: a win one level below LEVELS_PER_BONUS resets the marker and a win
// on it does not, and MaxLevel is stored at 90 but not at 89.
INSTANTIATE_TEST_SUITE_P(Levels, WinTest,
                         ::testing::Values(WinCase{game::Constant::LEVELS_PER_BONUS - 1, 0, -1},
                                           WinCase{game::Constant::LEVELS_PER_BONUS, -1, -1}, WinCase{89, -1, -1},
                                           WinCase{90, -1, 90}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct RateCase {
    int level;
    bool rated;
    bool prompt;
};

class RateTest : public LevelManagerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, TheRatingPromptComesEveryThirdLevelUntilRated) {
    const RateCase& c = GetParam();
    if (c.rated) PlayerPrefs::SetString("Rated", "Rated");
    Build(c.level, /*crew=*/1);
    engine::GameObject* rate = engine::GameObject::Create("Rate");
    engine::GameObject* popup = engine::GameObject::Create("RatingPopup", rate->transform());
    // Starts hidden, so an active popup after the win can only have been opened by it.
    popup->SetActive(false);
    level->CrewmateDie();
    Seconds(1.1f);
    EXPECT_EQ(popup->activeSelf(), c.prompt);
}

// 3 is a multiple of three and prompts, 4 is not, and 6 would prompt but for the stored rating.
INSTANTIATE_TEST_SUITE_P(Levels, RateTest,
                         ::testing::Values(RateCase{3, false, true}, RateCase{4, false, false},
                                           RateCase{6, true, false}));

TEST_F(LevelManagerTest, ColoursAreHandedOutOnce) {
    Build(1);
    const std::vector<glm::vec4> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    level->colorCrewmates = colours;
    std::vector<glm::vec4> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(level->GetRandomColor());
    EXPECT_TRUE(level->colorCrewmates.empty());
    // The draw order is random, so the test counts instead of comparing lists: three draws with
    // each colour found once leave no room for a repeat.
    for (const glm::vec4& c : colours) EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c), 1);
}

TEST_F(LevelManagerTest, RoomsOfTheLevelArePlacedAndTheRestHidden) {
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* room = engine::GameObject::Create("Room" + std::to_string(i));
        // The rooms are made before the scene is loaded and must outlive the load, as the
        // manager's list keeps pointing at them.
        engine::DontDestroyOnLoad(room);
        manager->listRoom.push_back(room);
    }
    world.RegisterScene("Rooms", [this] {
        level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // Each entry holds an index into the manager's rooms, then position, Euler angles and
        // scale. Rooms 2 and 0 are named, out of order, and room 1 is left out, so it must end up
        // hidden.
        level->listRoom = {{2, {10, 0, 0}, {0, 90, 0}, {1, 1, 1}}, {0, {0, 0, 20}, {0, 0, 0}, {2, 1, 2}}};
    });
    world.LoadScene("Rooms");
    Step(2);

    EXPECT_EQ(manager->gameState, GameState::Start);
    EXPECT_TRUE(manager->listRoom[0]->activeSelf());
    EXPECT_FALSE(manager->listRoom[1]->activeSelf());
    EXPECT_TRUE(manager->listRoom[2]->activeSelf());
    EXPECT_NEAR(glm::distance(manager->listRoom[2]->transform()->Position(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(manager->listRoom[2]->transform()->EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(manager->listRoom[0]->transform()->LocalScale(), glm::vec3(2, 1, 2));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 65.0f);
}

}  // namespace
