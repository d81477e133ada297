/*
 * Checks the HUD's texts, key icons and broom popup on a hierarchy wired by hand, and the start
 * button in scenes with neither, either or both of two HUDs. The HUD fixture fills the manager and
 * the level, then the widget references, and only afterwards runs a frame. Later changes reach the
 * HUD through calls on the level, which the tests follow by reading the widgets.
 */
#include <string>

#include "DebugLines.h"
#include "HuntTest.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IBonusHud.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/StartGameButton.h"
#include "game/screens/UIManager.h"

namespace {

using game::UIManager;

class HudTest : public HuntTest {
protected:
    UIManager* ui = nullptr;
    game::LevelManager* level = nullptr;

    // A level with the HUD's counters, key icons and broom popup.
    void Build(int number, int crew, int keys) {
        Make(number, crew, keys);
        Step();
    }
    // Wires everything but runs no frame, so a test can still take a reference away before the HUD
    // first checks them. Build adds that first frame.
    void Make(int number, int crew, int keys) {
        manager->numKey = keys;
        manager->currentLevelTakeKey = number;
        level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        level->level = number;
        level->numCrewmate = crew;
        engine::GameObject* hud = engine::GameObject::Create("UIManager");
        ui = hud->AddComponent<UIManager>();
        ui->txtLevel = Widget<engine::Text>("TxtLevel", hud);
        ui->txtNumVremate = Widget<engine::Text>("TxtNumCrewmate", hud);
        ui->taskProcess = Widget<engine::Slider>("TaskProcess", hud);
        ui->inGameUI = engine::GameObject::Create("InGameUI", hud->transform());
        ui->winPopup = engine::GameObject::Create("WinPopup", hud->transform());
        ui->winPopup->SetActive(false);
        for (int i = 0; i < game::Constant::MAX_KEY; ++i) {
            engine::GameObject* icon = engine::GameObject::Create("Key" + std::to_string(i), hud->transform());
            // Only index 2 begins shown. With two keys held, the HUD has to turn on icons 0 and 1
            // itself and leave this one alone.
            icon->SetActive(i == 2);  // the scene may show one already
            ui->keysActive.push_back(icon);
        }
        ui->popUpBroomSkill = engine::GameObject::Create("PopUpBroomSkill", hud->transform());
        ui->popUpBroomSkill->SetActive(false);
    }
    template <class W>
    W* Widget(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<W>();
    }
};

TEST_F(HudTest, ShowsTheLevelTheCrewLeftTheTasksAndTheKeys) {
    Build(12, 5, 2);
    EXPECT_EQ(ui->txtLevel->text, "LEVEL 12");
    // The count is padded to two digits, so 5 reads as 05.
    EXPECT_EQ(ui->txtNumVremate->text, "05");
    EXPECT_TRUE(ui->keysActive[0]->activeSelf());
    EXPECT_TRUE(ui->keysActive[1]->activeSelf());
    EXPECT_TRUE(ui->keysActive[2]->activeSelf());  // left as the scene had it

    // No frame runs between these calls and the checks, so the slider and the count must change
    // within the calls themselves.
    level->AddProcessTask(0.25f);
    level->CrewmateDie();
    EXPECT_EQ(ui->txtNumVremate->text, "04");
    EXPECT_FLOAT_EQ(ui->taskProcess->value(), 0.25f);
}

TEST_F(HudTest, TheBroomPopupShowsOnceOnTheBroomsFirstLevel) {
    Build(game::Constant::LEVEL_UNLOCK_BROOM, 3, 0);
    EXPECT_TRUE(ui->popUpBroomSkill->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetString("Broom"), "Broom");

    ui->popUpBroomSkill->SetActive(false);
    // The first showing stored the "Broom" preference, so asking again leaves the popup hidden.
    ui->ShowPopupBroomSkill();
    EXPECT_FALSE(ui->popUpBroomSkill->activeSelf());
}

TEST_F(HudTest, AHudWithoutItsWinPopupIsTurnedOffAndAWinStillBreaksNothing) {
    // With a crew of one, the single death further down is enough to win the level.
    Make(3, 1, 0);
    ui->winPopup = nullptr;
    DebugLines lines;
    Step();
    EXPECT_EQ(lines.Text(), "[debug] game::UIManager on \"UIManager\" is turned off: winPopup not set\n");
    EXPECT_FALSE(ui->enabled());
    level->CrewmateDie();
    // Gives the win's delayed work time to run against the HUD that was turned off; getting
    // through it is the check.
    Seconds(1.5f);
}

// Being a component as well as an IBonusHud lets it sit in the scene, and the counter would show a
// second start as 2.
struct FakeBonusHud : engine::Component, game::IBonusHud {
    int started = 0;
    void StartGame() override { ++started; }
};

struct StartCase {
    const char* name;
    bool hud;
    bool bonusHud;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartButtonTest : public HuntTest, public ::testing::WithParamInterface<StartCase> {};

// The one start button serves the hunt level's HUD and the bonus level's.
TEST_P(StartButtonTest, StartsWhicheverScreenTheSceneHas) {
    const StartCase& c = GetParam();
    if (c.hud) engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    FakeBonusHud* bonus =
        c.bonusHud ? engine::GameObject::Create("UIManagerBonus")->AddComponent<FakeBonusHud>() : nullptr;
    auto* button = engine::GameObject::Create("StartGameButton")->AddComponent<game::StartGameButton>();
    Step();

    button->OnClick();
    // Only the hunt HUD moves the manager to Running. With the bonus HUD alone the state stays at
    // Start, and with both, one click starts both.
    EXPECT_EQ(manager->gameState, c.hud ? game::GameState::Running : game::GameState::Start);
    if (bonus) {
        EXPECT_EQ(bonus->started, 1);
    }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Scenes, StartButtonTest,
                         ::testing::Values(StartCase{"Neither", false, false}, StartCase{"Hud", true, false},
                                           StartCase{"BonusHud", false, true}, StartCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
