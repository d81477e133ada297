/*
 * Drives the game manager through its start routine, its choice of the next scene, power cuts,
 * slow time and vent selection on a simulated clock. Inputs are preferences and manager fields set
 * before the call; the clock is then advanced with Step or RunSeconds and the outcome is read from
 * the active scene's name, the fakes or the stored keys. Scenes are little more than registered
 * names, since the tests ask which one was chosen. Volume, frame rate and skybox are static engine
 * state that outlives a test, so the tests that change them here set them back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "Fakes.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "game/core/Constant.h"
#include "game/core/DataFolder.h"
#include "game/core/ItemDataManager.h"
#include "game/core/LoadingBar.h"
#include "game/core/SplashScreen.h"
#include "game/core/Splash_1.h"

namespace {

using engine::PlayerPrefs;

class FlowTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // There is no scene beyond MAX_LEVEL, so a saved level past the last must wrap to one that
        // exists.
        for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level) Scene("Level_" + std::to_string(level));
        Scene("Bonus");
    }
    void Scene(const std::string& name) {
        // The callback runs later, when the caller's temporary string is gone, so the name is
        // captured by copy.
        world.RegisterScene(name, [name] { engine::GameObject::Create(name); });
    }
    // Requests the next scene and advances one step, after which the new scene is the active one.
    std::string LoadNext() {
        manager->LoadScenenAsync();
        Step();
        return world.ActiveSceneName();
    }
};

// Preferences before the start on one side, the state expected after it on the other.
struct StartCase {
    const char* name;
    int savedLevel;  // -1: absent
    int maxLevel;    // -1: absent
    // Absent when negative. 0 leaves the sound at full volume, while 1 and 2 both silence it.
    int mute;
    const char* scene;
    // Can differ from the level played: 91 stays stored while Level_1 is loaded.
    int storedLevel;
    float volume;
};

class StartRoutineTest : public FlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartRoutineTest, LoadsTheProfileAndThenTheLevelScene) {
    const StartCase& c = GetParam();
    // Only -1 means absent here, so that -5 and the MaxLevel of -100 really are written.
    if (c.savedLevel != -1) PlayerPrefs::SetInt("Level", c.savedLevel);
    if (c.maxLevel != -1) PlayerPrefs::SetInt("MaxLevel", c.maxLevel);
    if (c.mute >= 0) PlayerPrefs::SetInt("Mute", c.mute);
    auto* catalogue = Add<game::ItemDataManager>("ItemDataManager");
    catalogue->hatData = *game::DataFolder::ReadText("items/hats.json");
    auto* bar = Add<game::LoadingBar>("SliderLoading");
    bar->value = game::Splash_1::BAR_SHARE;  // as the boot splash leaves it
    bar->gameObject()->AddComponent<game::SplashScreen>()->sliderLoading = bar;
    engine::DontDestroyOnLoad(bar->gameObject());  // read after the scene change
    // Neither 0 nor 1, the two expected results, so a start routine that left the volume alone
    // would fail.
    engine::AudioListener::volume = 0.5f;

    // Sets the start routine going, so the preferences, the catalogue and the bar must be in place
    // by now.
    manager->SetEnabled(true);
    world.RunSeconds(4.0f);

    EXPECT_EQ(world.ActiveSceneName(), c.scene);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), c.storedLevel);
    if (c.maxLevel != -1) {
        // A stored MaxLevel from 1 to 89 is raised to 90; for instance 60 becomes 90, while 0 and
        // -100 stay as they were.
        EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), c.maxLevel >= 1 && c.maxLevel < 90 ? 90 : c.maxLevel);
    }
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, c.volume);
    EXPECT_EQ(engine::Time::targetFrameRate, 300);
    EXPECT_NEAR(bar->value, 1.0f, 1e-5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("Knife"));
    // The checks above are EXPECT and not ASSERT, so these resets are reached even when one of
    // them fails.
    engine::AudioListener::volume = 1.0f;
    engine::Time::targetFrameRate = 60;
}

// Level 60 with MaxLevel 60 means the earlier last level was reached, so the player goes on to 61
// and that is stored. With MaxLevel 90 a saved 37 is left alone. Level 0 is first read as 91,
// which is what gets stored, and then plays Level_1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartRoutineTest,
    ::testing::Values(StartCase{"FirstStart", -1, -1, -1, "Level_1", 1, 1.0f},
                      StartCase{"MaxLevel60MovesOnTo61", 60, 60, 0, "Level_61", 61, 1.0f},
                      StartCase{"MaxLevel90ChangesNothing", 37, 90, 1, "Level_37", 37, 0.0f},
                      StartCase{"PastTheLastLevelWrapsUnsaved", 91, -1, 2, "Level_1", 91, 0.0f},
                      // Levels the game never writes go the way of the one past the last.
                      StartCase{"LevelZeroWrapsAsPastTheLast", 0, -1, 0, "Level_1", 91, 1.0f},
                      StartCase{"NegativeLevelWrapsAsPastTheLast", -5, -1, 0, "Level_1", 91, 1.0f},
                      // No release had fewer than one level: the saved level stands.
                      StartCase{"MaxLevelBelowOneIsIgnored", 13, -100, 0, "Level_13", 13, 1.0f},
                      StartCase{"MaxLevelZeroIsIgnored", 13, 0, 0, "Level_13", 13, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored flag separates the two visits to a bonus turn: the first load plays Bonus and sets the
// flag to 1, and further loads give the level itself. The flag stays 1 until it is reset, so
// without the 0 written below the second turn would go straight to its level.
TEST_F(FlowTest, TheBonusLevelPlaysOnceBeforeEveryBonusTurn) {
    using game::Constant;
    const int first = Constant::LEVELS_PER_BONUS, second = 2 * Constant::LEVELS_PER_BONUS;
    const std::string firstLevel = "Level_" + std::to_string(first);
    manager->currentLevel = first;
    EXPECT_EQ(LoadNext(), "Bonus");
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::KEY_IS_PLAYED_BONUS, -1), 1);
    EXPECT_EQ(LoadNext(), firstLevel);
    EXPECT_EQ(LoadNext(), firstLevel);

    manager->currentLevel = first + 1;
    EXPECT_EQ(LoadNext(), "Level_" + std::to_string(first + 1));
    PlayerPrefs::SetInt(Constant::KEY_IS_PLAYED_BONUS, 0);  // as a win onto the next turn writes it
    manager->currentLevel = second;
    EXPECT_EQ(LoadNext(), "Bonus");
    EXPECT_EQ(LoadNext(), "Level_" + std::to_string(second));
}

// A level whose file was refused has no scene: the next level that has one
// is played instead, round the end to the first, and a bonus turn still
// counts on the level actually played.
TEST(FlowSkip, ALevelWithoutASceneGivesWayToTheNextOne) {
    struct Case {
        int current;
        std::vector<int> missing;
        // Scene expected to load, which is Bonus when the level finally chosen is a bonus turn.
        const char* scene;
        int played;
    };
    // From 5 with 5, 6 and 7 missing the search arrives at 8, a bonus turn, so Bonus loads while
    // currentLevel becomes 8. From 90 with 90, 1 and 2 missing it goes round the end and stops at
    // 3.
    const Case cases[] = {
        {5, {5}, "Level_6", 6},
        {5, {5, 6, 7}, "Bonus", 8},
        {89, {89, 90}, "Level_1", 1},
        {90, {90, 1, 2}, "Level_3", 3},
        {3, {}, "Level_3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Fresh preferences for each case keep a bonus flag set by one from reaching the next.
        // Being declared before the world, they are also destroyed after it.
        engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
        engine::World world;
        for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level)
            if (std::find(c.missing.begin(), c.missing.end(), level) == c.missing.end())
                world.RegisterScene("Level_" + std::to_string(level), [] {});
        world.RegisterScene("Bonus", [] {});
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        auto* manager = root->AddComponent<game::GameManager>();
        // Disabled so that the start routine does not replace the currentLevel set below.
        manager->SetEnabled(false);
        // Keeps the manager through the scene change, since its currentLevel is read afterwards.
        engine::DontDestroyOnLoad(root);
        manager->currentLevel = c.current;
        manager->LoadScenenAsync();
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(world.ActiveSceneName(), c.scene);
        EXPECT_EQ(manager->currentLevel, c.played);
        // Skipping moves the level in memory only; nothing is saved.
        EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    }
}

TEST(FlowSkip, WithNoLevelToPlayNothingLoadsAndTheGameSaysSo) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    world.RegisterScene("Splash", [] {});
    // Provides an active scene that must still be there after the failed request.
    world.LoadScene("Splash");
    world.Step(1.0f / 60.0f);
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* manager = root->AddComponent<game::GameManager>();
    manager->SetEnabled(false);
    // Capturing has to begin before the request, or the message would be missed.
    testing::internal::CaptureStderr();
    manager->LoadScenenAsync();
    world.Step(1.0f / 60.0f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("error: no hunt level can be played"), std::string::npos);
    EXPECT_EQ(world.ActiveSceneName(), "Splash");
}

// Crewmate, player and switch are handed to the manager, but the HUD and the sun are not: the
// manager has to reach those two by itself.
class LightsTest : public FlowTest {
protected:
    FakeCrewmate* crewmate = nullptr;
    FakePlayer* player = nullptr;
    FakeSwitch* lightSwitch = nullptr;
    FakeHud* hud = nullptr;
    engine::Light* sun = nullptr;

    void SetUp() override {
        FlowTest::SetUp();
        crewmate = Add<FakeCrewmate>();
        player = Add<FakePlayer>();
        lightSwitch = Add<FakeSwitch>();
        hud = Add<FakeHud>();
        sun = engine::GameObject::Create("Directional Light")->AddComponent<engine::Light>();
        manager->listCrewmate.push_back(crewmate);
        manager->mPlayer = player;
        manager->lightOff = lightSwitch;
        manager->skyboxLightOn = engine::Sky::LightsOn();
        manager->skyboxLightOff = engine::Sky::LightsOff();
    }
    // Checks every piece the power touches, so a switch that left one behind is caught. In the
    // dark the crew's radar shrinks from 4 to 0.6 and the small lights come on as the sun goes
    // off.
    void ExpectLights(bool on) {
        EXPECT_EQ(manager->isLightOff, !on);
        EXPECT_FLOAT_EQ(crewmate->radius, on ? 4.0f : 0.6f);
        EXPECT_EQ(crewmate->light, !on);
        EXPECT_EQ(player->light, !on);
        EXPECT_EQ(hud->lightElec, !on);
        EXPECT_EQ(sun->enabled(), on);
        EXPECT_EQ(engine::RenderSettings::skybox, on ? manager->skyboxLightOn : manager->skyboxLightOff);
    }
};

TEST_F(LightsTest, ASecondSwitchOffWithinEightSecondsChangesNothing) {
    manager->TurnOffElec(true);
    ExpectLights(false);
    world.RunSeconds(3.0f);
    manager->TurnOffElec(true);
    EXPECT_EQ(lightSwitch->triggers, std::vector<std::string>{"Off"});

    // The second call came at 3 s. At 7.9 s it is still dark and at 8.1 s lit, so the eight
    // seconds count from the first call; a restarted timer would have run until 11 s.
    world.RunSeconds(4.9f);
    ExpectLights(false);
    world.RunSeconds(0.2f);
    ExpectLights(true);
    EXPECT_EQ(lightSwitch->triggers, (std::vector<std::string>{"Off", "On"}));
    EXPECT_FALSE(manager->IsInvoking("TurnOnElec"));
    engine::RenderSettings::Reset();
}

TEST_F(LightsTest, OffWithoutAutoOnStaysOffAndOnRepeatsSafely) {
    manager->TurnOffElec(false);
    EXPECT_FALSE(manager->IsInvoking("TurnOnElec"));
    // Longer than the eight seconds of the automatic return, so a timer started by mistake would
    // show.
    world.RunSeconds(10.0f);
    ExpectLights(false);
    manager->TurnOnElec();
    manager->TurnOnElec();
    ExpectLights(true);
    // Pieces a level lacks are skipped.
    manager->mPlayer = nullptr;
    manager->lightOff = nullptr;
    // The test does not take the destroyed crewmate out of the manager's list, so the next
    // switch-off has to cope with it.
    engine::Destroy(crewmate->gameObject());
    Step();
    manager->TurnOffElec(true);
    EXPECT_TRUE(manager->isLightOff);
    engine::RenderSettings::Reset();
}

// The two checks lie on either side of the limit, at 9.9 s and 10.1 s.
TEST_F(FlowTest, SlowTimeHalvesTheCrewForTenSeconds) {
    auto* a = Add<FakeCrewmate>();
    auto* b = Add<FakeCrewmate>();
    manager->listCrewmate = {a, b};
    manager->SlowTime();
    EXPECT_FLOAT_EQ(a->pace, 0.5f);
    EXPECT_FLOAT_EQ(b->pace, 0.5f);
    world.RunSeconds(9.9f);
    EXPECT_FLOAT_EQ(a->pace, 0.5f);
    world.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(a->pace, 1.0f);
    EXPECT_FLOAT_EQ(b->pace, 1.0f);
}

// Draws among the other vents whose room has crew, and among all the others if there are none.
TEST_F(FlowTest, GetRandomVentPrefersVentsInRoomsWithCrew) {
    auto* current = Add<FakeVent>();
    auto* emptyA = Add<FakeVent>();
    auto* occupiedA = Add<FakeVent>();
    auto* emptyB = Add<FakeVent>();
    auto* occupiedB = Add<FakeVent>();
    // Crew in the current vent's own room must not make it a candidate.
    current->crewmates = 2;
    occupiedA->crewmates = 1;
    occupiedB->crewmates = 3;
    manager->listVents = {current, emptyA, occupiedA, emptyB, occupiedB};

    // Scripted draws act as indexes into the candidates {occupiedA, occupiedB}: 1 picks the
    // second, 0 the first. The recorded spans of 2 prove that the empty vents were left out.
    Script({1, 0});
    EXPECT_EQ(manager->GetRandomVent(current), occupiedB);
    EXPECT_EQ(manager->GetRandomVent(current), occupiedA);
    EXPECT_EQ(draws->spans, (std::vector<int>{2, 2}));

    occupiedA->crewmates = 0;
    occupiedB->crewmates = 0;
    // With no crew elsewhere the candidates are emptyA, occupiedA, emptyB and occupiedB, so index
    // 2 is emptyB out of a span of 4.
    Script({2});
    EXPECT_EQ(manager->GetRandomVent(current), emptyB);  // in list order, current left out
    EXPECT_EQ(draws->spans.back(), 4);

    manager->listVents = {current};
    EXPECT_EQ(manager->GetRandomVent(current), nullptr);
}

TEST_F(FlowTest, HideRoomAndHideVentReachEveryPiece) {
    engine::GameObject* roomA = engine::GameObject::Create("RoomA");
    engine::GameObject* roomB = engine::GameObject::Create("RoomB");
    // The null entry in the middle must be passed over without ending the loop, or RoomB would
    // stay visible.
    manager->listRoom = {roomA, nullptr, roomB};
    auto* vent = Add<FakeVent>();
    manager->listVents = {vent};
    manager->HideRoom();
    manager->HideVent();
    EXPECT_FALSE(roomA->activeSelf());
    EXPECT_FALSE(roomB->activeSelf());
    EXPECT_TRUE(vent->buttonHidden);
}

TEST_F(FlowTest, ASecondGameManagerDestroysItselfAndLeavesTheFirstInCharge) {
    engine::GameObject* copy = engine::GameObject::Create("Copy");
    copy->AddComponent<game::GameManager>();
    // Lets the copy's destruction take effect before it is searched for.
    Step();
    EXPECT_EQ(game::GameManager::Instance, manager);
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
}

TEST_F(FlowTest, StartGameRunsTheLevel) {
    manager->StartGame();
    EXPECT_EQ(manager->gameState, game::GameState::Running);
}

}  // namespace
