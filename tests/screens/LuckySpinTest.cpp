#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "content/scenes/HuntHud.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/DailySpin.h"
#include "game/screens/LuckySpin.h"
#include "game/screens/UIManager.h"
#include "OneTimeNotes.h"

namespace {

using game::LuckySpin;
using game::TypeSpin;

// A local time on 2027-03-14, plus `days`.
std::time_t At(int hour, int minute, int second, int days = 0) {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 2;
    local.tm_mday = 14 + days;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// A hunt level's start screen, as the scene builder makes it, with the
// wheel's clock in the test's hands and one locked item of each kind.
class LuckySpinTest : public ScreensTest {
protected:
    LuckySpin* spin = nullptr;
    game::UIManager* ui = nullptr;
    std::time_t clock = At(12, 0, 0);
    std::vector<int> draws;  // what the draws return, in order; 0 once used up
    int drawn = 0;

    void SetUp() override {
        manager->currentLevel = 4;
        manager->currentLevelTakeKey = 4;  // no key draw
        manager->currentMoney = 1000;
        manager->listHat.data.push_back(std::make_shared<game::ItemData>(game::ItemData{1, "Cap", false, 0, 1, 0}));
        manager->listSkin.data.push_back(std::make_shared<game::ItemData>(game::ItemData{2, "Stripes", false, 0, 4, 0}));
        manager->listPet.data.push_back(std::make_shared<game::ItemData>(game::ItemData{3, "Puppy", false, 0, 10, 0}));
        manager->randomRange = [this](int, int) {
            const int value = drawn < static_cast<int>(draws.size()) ? draws[static_cast<size_t>(drawn)] : 0;
            ++drawn;
            return value;
        };
        world.RegisterScene("Test", [this] {
            auto* level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
            level->level = 4;
            level->numCrewmate = 1;
            level->bonusMoney = 50;
            ui = content::HuntHud::BuildScreen(4);
        });
        world.LoadScene("Test");
        Step(2);
        CloseOneTimeNotes(world);
        spin = LuckySpin::Instance;
        ASSERT_NE(spin, nullptr);
        spin->dailySpin.now = [this] { return clock; };
    }

    void Open() {
        ASSERT_TRUE(Tap("ButtonLuckySpin"));
        ASSERT_TRUE(spin->isOpen());
    }
    // Opens the wheel and spins it to the outcome of draw `a`.
    void SpinTo(int a) {
        draws = {a};
        drawn = 0;
        Open();
        ASSERT_TRUE(Tap("ButtonSpin"));
        ASSERT_TRUE(spin->isTurning());
    }
    void Key(engine::Key key) {
        input.SetKey(key, true);
        Step();
        input.SetKey(key, false);
        Step();
    }
    float Angle() const { return spin->spinTransform->LocalEulerAngles().z; }
    std::string Money() const { return spin->curentMoney->text; }
    // The screen angle, in degrees from straight up, at which a segment's prize stands.
    float FromTop(int segment) const {
        const std::string name = "Segment" + std::to_string(segment);
        const glm::vec3 at = engine::GameObject::Find(name.c_str())->transform()->Position();
        const glm::vec3 centre = spin->spinTransform->Position();
        return glm::degrees(std::atan2(at.x - centre.x, at.y - centre.y));
    }
    int Unlocked() const {
        int count = 0;
        for (const auto* list : {&manager->listHat, &manager->listSkin, &manager->listPet})
            for (const auto& item : list->data) count += item->unlocked ? 1 : 0;
        return count;
    }
};

struct OutcomeCase {
    const char* name;
    int draw;
    TypeSpin outcome;
    int segment;
    int money;          // paid, 0 for an item
    const char* item;   // unlocked, for an item outcome
    const char* shown;  // the item panel's caption
};

class OutcomeTest : public LuckySpinTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Every outcome stops the wheel with its own segment under the pointer,
// the one that shows its prize, and pays it once.
TEST_P(OutcomeTest, TheWheelStopsOnTheOutcomesSegmentAndPaysOnce) {
    const OutcomeCase& c = GetParam();
    SpinTo(c.draw);
    EXPECT_EQ(spin->typeSpin, c.outcome);
    Seconds(LuckySpin::SPIN_SECONDS * 0.5f);
    EXPECT_TRUE(spin->isTurning());
    EXPECT_EQ(manager->currentMoney, 1000);
    EXPECT_EQ(Unlocked(), 0);

    Seconds(LuckySpin::SPIN_SECONDS * 0.5f + 0.05f);
    EXPECT_FALSE(spin->isTurning());
    EXPECT_EQ(LuckySpin::SegmentOf(c.outcome), c.segment);
    EXPECT_EQ(LuckySpin::SegmentUnder(Angle()), c.segment);
    // The art agrees: that segment's prize stands under the pointer, and
    // a money segment says the amount paid.
    EXPECT_LT(std::abs(FromTop(c.segment)), 180.0f / LuckySpin::TOTAL_SEGMENTS);
    const std::string segment = "Segment" + std::to_string(c.segment);
    engine::GameObject* prize = engine::GameObject::Find(segment.c_str());
    if (c.money > 0) {
        EXPECT_EQ(prize->GetComponentInChildren<engine::Text>()->text, std::to_string(c.money));
    }

    Seconds(3.0f);
    EXPECT_EQ(manager->currentMoney, 1000 + c.money);
    EXPECT_EQ(Money(), std::to_string(1000 + c.money));
    EXPECT_EQ(Unlocked(), c.money > 0 ? 0 : 1);
    EXPECT_EQ(Shown(spin->panelItem), c.money == 0);
    if (c.money == 0) {
        EXPECT_EQ(spin->itemData->name, c.item);
        EXPECT_TRUE(spin->itemData->unlocked);
        EXPECT_EQ(spin->txtItem->text, c.shown);
    }
    EXPECT_TRUE(spin->isOpen());  // the screen stays
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTest,
    ::testing::Values(OutcomeCase{"TinyMoney", 0, TypeSpin::TinyMoney, 5, 400, nullptr, nullptr},
                      OutcomeCase{"TinyMoneyTop", 200, TypeSpin::TinyMoney, 5, 400, nullptr, nullptr},
                      OutcomeCase{"SmallMoney", 300, TypeSpin::SmallMoney, 1, 600, nullptr, nullptr},
                      OutcomeCase{"MediumMoney", 400, TypeSpin::MediumMoney, 3, 800, nullptr, nullptr},
                      OutcomeCase{"BigMoney", 600, TypeSpin::BigMoney, 6, 1000, nullptr, nullptr},
                      OutcomeCase{"Hat", 700, TypeSpin::Hat, 2, 0, "Cap", "CAP"},
                      OutcomeCase{"Skin", 900, TypeSpin::Skin, 0, 0, "Stripes", "STRIPES"},
                      OutcomeCase{"Pet", 999, TypeSpin::Pet, 4, 0, "Puppy", "PUPPY"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole turns first, then the segment: three turns back and segment 1 is -1004 degrees.
TEST_F(LuckySpinTest, TheWheelMakesItsWholeTurnsAndEndsOnTheSegmentsAngle) {
    spin->roundNumber = 3;
    spin->SpinWheel(1, LuckySpin::TOTAL_SEGMENTS, LuckySpin::SEGMENT_OFFSET);
    float turned = 0.0f, last = Angle();
    for (int frame = 0; frame < static_cast<int>(LuckySpin::SPIN_SECONDS * 60.0f) + 5; ++frame) {
        Step();
        float step = Angle() - last;
        step -= 360.0f * std::round(step / 360.0f);
        turned += step;
        last = Angle();
    }
    EXPECT_NEAR(turned, -1004.0f, 1.0f);
    EXPECT_EQ(LuckySpin::SegmentUnder(Angle()), 1);
}

// MediumMoney: six steps of 133 on the spin's own counter, then the true
// total; the level's HUD in the same scene counts nothing and goes nowhere.
TEST_F(LuckySpinTest, TheDiamondsCountUpOnTheSpinScreenNotOnTheLevelsHud) {
    SpinTo(400);
    Seconds(LuckySpin::SPIN_SECONDS + 0.02f);
    EXPECT_EQ(manager->currentMoney, 1800);
    std::vector<std::string> shown{Money()};
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        if (shown.back() != Money()) shown.push_back(Money());
    }
    EXPECT_EQ(spin->countMoney, 133);
    EXPECT_EQ(spin->countJumpMoney, 6);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "1000");
    EXPECT_EQ(shown.back(), "1800");
    for (size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ((std::stoi(shown[i]) - 1000) % 133, 0) << shown[i];
    EXPECT_EQ(ui->countJumpMoney, 0);
    EXPECT_FALSE(Shown(ui->winPopup));
    EXPECT_EQ(world.ActiveSceneName(), "Test");
    EXPECT_EQ(built["Level_5"], 0);
}

// Presses while the wheel turns draw nothing and pay nothing, even once a
// new day has made a spin free again.
TEST_F(LuckySpinTest, TheSpinButtonIsBlockedWhileTheWheelTurns) {
    SpinTo(300);
    Seconds(1.0f);
    clock = At(12, 0, 0, 1);
    Step();
    EXPECT_FALSE(spin->buttonSpin->interactable);
    Tap("ButtonSpin");
    spin->OnClickSpin();
    EXPECT_EQ(drawn, 1);
    Seconds(LuckySpin::SPIN_SECONDS + 3.0f);
    EXPECT_EQ(manager->currentMoney, 1600);
    EXPECT_EQ(spin->countJumpMoney, 6);
    EXPECT_TRUE(spin->buttonSpin->interactable);  // the new day's spin
}

// One free spin a calendar day: used at 23:59:30, the next is free at
// midnight, and the wait is shown on the wheel and on the start screen.
TEST_F(LuckySpinTest, OneFreeSpinACalendarDayAcrossMidnight) {
    clock = At(23, 59, 30);
    SpinTo(300);
    Seconds(LuckySpin::SPIN_SECONDS + 3.0f);
    EXPECT_EQ(manager->currentMoney, 1600);
    EXPECT_FALSE(spin->buttonSpin->interactable);
    EXPECT_EQ(spin->txtNextSpin->text, "NEXT FREE SPIN IN 0:00:30");
    Tap("ButtonSpin");
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(spin->isTurning());
    // Quitting and coming back the same day gives no second spin.
    game::DailySpin later;
    later.now = [this] { return clock + 20; };
    EXPECT_FALSE(later.IsFree());

    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_FALSE(spin->isOpen());
    engine::Text* state = engine::GameObject::Find("TxtSpinState")->GetComponent<engine::Text>();
    EXPECT_EQ(state->text, "NEXT IN 0:00:30");

    clock = At(0, 0, 10, 1);
    Step();
    EXPECT_EQ(state->text, "FREE TODAY");
    SpinTo(300);
    Seconds(LuckySpin::SPIN_SECONDS + 3.0f);
    EXPECT_EQ(manager->currentMoney, 2200);
    EXPECT_EQ(spin->txtNextSpin->text, "NEXT FREE SPIN IN 23:59:50");
}

struct CloseCase {
    const char* name;
    engine::Key key;  // Count: the BACK button
};

class CloseTest : public LuckySpinTest, public ::testing::WithParamInterface<CloseCase> {};

// Leaving mid-turn never loses nor repeats the spin: it pays at once, once.
TEST_P(CloseTest, ClosingMidTurnPaysOnceAndCloses) {
    SpinTo(600);
    Seconds(1.0f);
    if (GetParam().key == engine::Key::Count)
        ASSERT_TRUE(Tap("ButtonBack"));
    else
        Key(GetParam().key);
    EXPECT_FALSE(spin->isOpen());
    EXPECT_FALSE(spin->isTurning());
    EXPECT_EQ(manager->currentMoney, 2000);
    Seconds(LuckySpin::SPIN_SECONDS + 3.0f);
    EXPECT_EQ(manager->currentMoney, 2000);
    EXPECT_EQ(drawn, 1);

    Open();
    EXPECT_EQ(Money(), "2000");
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         ::testing::Values(CloseCase{"Back", engine::Key::Count}, CloseCase{"Escape", engine::Key::Escape},
                                           CloseCase{"GamepadStart", engine::Key::GamepadStart}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape puts the won item's panel away first, then the screen; no ad is
// ever waited for (none is ready here).
TEST_F(LuckySpinTest, EscapeClosesTheItemPanelThenTheScreen) {
    SpinTo(700);
    Seconds(LuckySpin::SPIN_SECONDS + 0.1f);
    ASSERT_TRUE(Shown(spin->panelItem));
    Key(engine::Key::Escape);
    EXPECT_FALSE(Shown(spin->panelItem));
    EXPECT_TRUE(spin->isOpen());
    Key(engine::Key::Escape);
    EXPECT_FALSE(spin->isOpen());
    // The start screen is back: its play button takes a tap again.
    EXPECT_TRUE(Tap("ButtonStart"));
    EXPECT_EQ(manager->gameState, game::GameState::Running);
}

// With every pet owned a Pet spin unlocks nothing and says so, no picture.
TEST_F(LuckySpinTest, APetSpinWithEveryPetOwnedShowsAnEmptyPanel) {
    manager->listPet.data.front()->unlocked = true;
    SpinTo(999);
    Seconds(LuckySpin::SPIN_SECONDS + 0.1f);
    EXPECT_TRUE(Shown(spin->panelItem));
    EXPECT_EQ(spin->itemData, nullptr);
    EXPECT_FALSE(Shown(spin->iconItem->gameObject()));
    EXPECT_EQ(spin->txtItem->text, "YOU HAVE THEM ALL");
    EXPECT_EQ(Unlocked(), 1);
    EXPECT_EQ(manager->currentMoney, 1000);
}

}  // namespace
