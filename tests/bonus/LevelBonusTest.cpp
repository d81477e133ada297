/*
 * Checks the bonus level's clock, its end and its payout by running a real level in a simulated
 * world. Except for the time limit cases, which only call a static function, the tests build a
 * level, advance the world by exact amounts of time and read the results from the fake HUD and the
 * game manager. The countdown needs StartGame, so tests that depend on the clock set up their
 * money, tracker and delayed calls before it. Fruit are counted by calling AddFruit directly, with
 * no player slashing.
 */
#include <string>

#include "BonusTest.h"
#include "game/bonus/PlayerBonus.h"
#include "game/hunt/ILevelTracking.h"

namespace {

using game::GameState;
using game::LevelBonus;

struct LimitCase {
    int next;
    float seconds;
};

// TimeLimit is static and needs no world, so these cases skip the BonusTest fixture.
class TimeLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Twenty seconds before level 8, two more for every further eighth level.
TEST_P(TimeLimitTest, GrowsWithTheLevelItComesBefore) {
    EXPECT_FLOAT_EQ(LevelBonus::TimeLimit(GetParam().next), GetParam().seconds);
}

// Level 88 is the eleventh multiple of 8, ten past the first, so 20 + 10 * 2 = 40 seconds. The
// level number names the case, so it must not repeat in the list.
INSTANTIATE_TEST_SUITE_P(Levels, TimeLimitTest,
                         ::testing::Values(LimitCase{8, 20.0f}, LimitCase{16, 22.0f}, LimitCase{24, 24.0f},
                                           LimitCase{48, 30.0f}, LimitCase{88, 40.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.next); });

// Joins name and value into one string, so a single vector comparison checks both the content and
// the number of reports. Wins and losses are ignored.
struct Tracked : engine::Component, game::ILevelTracking {
    std::vector<std::string> properties;
    void TrackingLevelWin(int) override {}
    void TrackingLevelLose(int) override {}
    void SetPropertieUser(std::string_view name, std::string_view value) override {
        properties.push_back(std::string(name) + "=" + std::string(value));
    }
};

class LevelBonusTest : public BonusTest {};

TEST_F(LevelBonusTest, WaitsForTheStartButtonShowingItsTimeThenCountsDown) {
    FakeBonusHud* hud = nullptr;
    LevelBonus* level = MakeLevel(8, &hud);
    EXPECT_EQ(manager->gameState, GameState::Start);
    EXPECT_EQ(hud->time, "20.00");
    Seconds(1.0f);
    EXPECT_EQ(hud->time, "20.00");

    manager->StartGame();
    Seconds(0.5f);
    EXPECT_EQ(hud->time, "19.50");
    EXPECT_NEAR(level->timeBonus, 19.5f, 1e-3f);
    // 19.5 - 10.25 leaves 9.25, which the HUD gets padded to two digits before the point.
    Seconds(10.25f);
    EXPECT_EQ(hud->time, "09.25");
}

// A frame longer than the time left ends the level in that frame, at
// "00.00"; the popup comes a second later, once, and pays five times the
// money, fruit hit in that second included.
TEST_F(LevelBonusTest, EndsOnceAlwaysInAWinThatPaysFiveTimesTheMoney) {
    FakeBonusHud* hud = nullptr;
    LevelBonus* level = MakeLevel(16, &hud);
    auto* tracked = engine::GameObject::Create("Analytics")->AddComponent<Tracked>();
    manager->currentMoney = 1000;
    manager->StartGame();
    // The limit before level 16 is 22 seconds, so 0.1 remains and the 0.25 second frame below
    // overshoots it.
    Seconds(21.9f);
    level->AddFruit();
    level->AddFruit();
    EXPECT_EQ(hud->numFruit, "2");
    ASSERT_EQ(manager->gameState, GameState::Running);

    Step(1, 0.25f);
    EXPECT_EQ(manager->gameState, GameState::GameOver);
    EXPECT_EQ(hud->time, "00.00");
    EXPECT_EQ(level->timeBonus, 0.0f);
    Seconds(0.5f);
    level->AddFruit();  // a slash that lands after the end
    level->EndLevel();  // a second end changes nothing
    EXPECT_EQ(hud->winPopups, 0);
    // With the 0.5 above, 1.1 seconds have passed since the end, just beyond the one second wait.
    Seconds(0.6f);
    EXPECT_EQ(hud->winPopups, 1);
    EXPECT_EQ(level->numFruit, 3);
    EXPECT_EQ(manager->currentMoney, 1000 + 5 * 3 * game::Constant::MONEY_PER_FRUIT);
    EXPECT_EQ(tracked->properties, std::vector<std::string>{"Level=Bonus"});
    Seconds(3.0f);
    EXPECT_EQ(hud->winPopups, 1);
    EXPECT_EQ(manager->currentMoney, 1000 + 150);
}

TEST_F(LevelBonusTest, WithoutAFruitHitPaysNothingAndStillShowsThePopup) {
    FakeBonusHud* hud = nullptr;
    MakeLevel(8, &hud);
    manager->currentMoney = 40;
    manager->StartGame();
    // 20 seconds of play, the one second wait, and half a second to spare.
    Seconds(21.5f);
    EXPECT_EQ(hud->winPopups, 1);
    EXPECT_EQ(manager->currentMoney, 40);
}

TEST_F(LevelBonusTest, TheEndHidesTheControlsAndStopsTheGameManagersDelayedCalls) {
    MakeLevel(8);
    engine::GameObject* controls = engine::GameObject::Create("CanvasControl");
    bool lightsCame = false;
    manager->Invoke("TurnOnElec", 30.0f, [&] { lightsCame = true; });
    manager->StartGame();
    Seconds(20.1f);
    EXPECT_FALSE(controls->activeSelf());
    // Brings the total to 35.1 seconds, past the 30 at which the call was due, so only a cancelled
    // call leaves the flag false.
    Seconds(15.0f);
    EXPECT_FALSE(lightsCame);
}

// Its win gives the player's knife and hat back once, and a player that is
// gone, or was never there, breaks nothing.
TEST_F(LevelBonusTest, ShowWinReturnsTheRegisteredPlayersModelsIfThereIsOne) {
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        engine::GameObject* rootKnife = engine::GameObject::Create("RootKnife");
        engine::GameObject* knife = engine::GameObject::Create("Knife1", rootKnife->transform());
        manager->listKnife = {knife};
        manager->rootKnife = rootKnife->transform();
        engine::GameObject* holder = engine::GameObject::Create("Player");
        auto* player = holder->AddComponent<game::PlayerBonus>();
        player->currentWeapon = knife;
        knife->transform()->SetParent(holder->transform());
        manager->mplayerBonus = registered ? player : nullptr;

        LevelBonus* level = MakeLevel(8);
        level->ShowWin();
        // Compares against the flag, so the unregistered pass also proves that the knife stays
        // with its holder.
        EXPECT_EQ(knife->transform()->Parent() == rootKnife->transform(), registered);
        EXPECT_FALSE(manager->mplayerBonus);
        engine::Destroy(level->gameObject());
        engine::Destroy(holder);
        Step();
    }
    manager->mplayerBonus = nullptr;
    LevelBonus* level = MakeLevel(8);
    level->ShowWin();
    EXPECT_FALSE(manager->mplayerBonus);
}

}  // namespace
