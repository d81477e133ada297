#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "content/scenes/HuntHud.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/DiamondFly.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/UIManager.h"
#include "OneTimeNotes.h"

namespace {

using game::UIManager;

// A won hunt level's HUD as the scene builder makes it.
class WinPopupTest : public ScreensTest {
protected:
    game::LevelManager* level = nullptr;
    UIManager* ui = nullptr;

    void Build(int number, int bonusMoney) {
        manager->currentLevel = number;
        manager->currentLevelTakeKey = number;  // no key draw
        manager->listSkin.data.push_back(std::make_shared<game::ItemData>(game::ItemData{3, "Stripes", false, 0, 1, 0}));
        world.RegisterScene("Test", [this, number, bonusMoney] {
            level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
            level->level = number;
            level->numCrewmate = 1;
            level->bonusMoney = bonusMoney;
            ui = content::HuntHud::BuildScreen(number);
        });
        world.LoadScene("Test");
        Step(2);
        CloseOneTimeNotes(world);
        manager->gameState = game::GameState::Running;
    }
    // The last crewmate down, and the frames until the popup opens.
    void Win() {
        level->CrewmateDie();
        for (int frame = 0; frame < 120 && !Shown(ui->winPopup); ++frame) Step();
        ASSERT_TRUE(Shown(ui->winPopup));
    }
    std::string Money() const { return ui->curentMoney->text; }
    // Frames until the screen leaves its scene; what the counter read in
    // each, and how many diamonds it counted.
    int landed = 0;
    std::vector<std::string> RunToTheNextScene(float seconds = 4.0f) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && world.ActiveSceneName() == "Test"; ++frame) {
            if (shown.empty() || shown.back() != Money()) shown.push_back(Money());
            landed = ui->countJumpMoney;
            Step();
        }
        return shown;
    }
};

struct MoneyCase {
    int bonusMoney;
    std::vector<std::string> counted;  // the counter's readings, from the total before the win
};

class CountUpTest : public WinPopupTest, public ::testing::WithParamInterface<MoneyCase> {};

// Six diamonds each add a sixth of the level's money; the last one snaps the
// counter to the true total, five times the money more than before.
TEST_P(CountUpTest, ClaimCountsUpInSixStepsThenShowsTheTrueTotalAndLeaves) {
    const MoneyCase& c = GetParam();
    manager->currentMoney = 100;
    Build(4, c.bonusMoney);
    Win();
    EXPECT_EQ(Money(), "100");
    EXPECT_EQ(manager->currentMoney, 100 + 5 * c.bonusMoney);
    EXPECT_EQ(ui->moneyRewardClaim->text, "+" + std::to_string(5 * c.bonusMoney));
    EXPECT_FALSE(Shown(ui->rewardButton->gameObject()));  // no video ready

    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    std::vector<std::string> shown = RunToTheNextScene();
    EXPECT_EQ(world.ActiveSceneName(), "Level_5");
    EXPECT_EQ(built["Level_5"], 1);
    // Two diamonds may land in one frame: every reading is one of the steps.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::to_string(100 + 5 * c.bonusMoney));
    shown.pop_back();
    for (const std::string& reading : shown)
        EXPECT_NE(std::find(c.counted.begin(), c.counted.end(), reading), c.counted.end()) << reading;
}

INSTANTIATE_TEST_SUITE_P(Money, CountUpTest,
                         ::testing::Values(MoneyCase{50, {"100", "108", "116", "124", "132", "140", "148"}},
                                           MoneyCase{5, {"100"}}),  // a step of 0 stands still
                         [](const auto& info) { return "BonusMoney" + std::to_string(info.param.bonusMoney); });

TEST_F(WinPopupTest, APaidMoneyVideoCountsUpOnceWithoutAnInterstitialAndNextCannotStartASecond) {
    mediation->rewardedReady = true;
    manager->currentMoney = 100;
    Build(4, 50);
    Win();
    Seconds(UIManager::FILL_SECONDS + 0.05f);
    ASSERT_TRUE(Shown(ui->rewardButton->gameObject()));
    EXPECT_EQ(ui->moneyWatchReward->text, "+100");

    ASSERT_TRUE(Tap("ButtonVideoReward"));
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    EXPECT_EQ(manager->currentMoney, 350 + 100);
    EXPECT_EQ(ui->countMoney, 150 / 6);
    EXPECT_TRUE(ui->isWacthReward);
    Tap("ButtonRewardClaim");  // too late: the count-up is under way
    EXPECT_EQ(ui->countMoney, 150 / 6);

    const std::vector<std::string> shown = RunToTheNextScene();
    EXPECT_EQ(shown.back(), "450");
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(built["Level_5"], 1);
}

TEST_F(WinPopupTest, NextPressedTwiceThenAVideoPayingLateStillCountsUpOnce) {
    Build(4, 60);
    Win();
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    // A video asked for before and paid now.
    mediation->rewardedReady = true;
    ads->ShowRewardAd(game::TypeReward::Money);
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    EXPECT_EQ(ui->countMoney, 10);
    RunToTheNextScene();
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(built["Level_5"], 1);
}

TEST_F(WinPopupTest, TheLevelAfterTheLastIsTheFirst) {
    Build(game::Constant::MAX_LEVEL, 50);
    Win();
    // Every third level asks for a rating first, over the popup.
    ASSERT_TRUE(Tap("ButtonLater"));
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    RunToTheNextScene();
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_EQ(built["Level_1"], 1);
}

}  // namespace

namespace {

struct BarCase {
    int before;
    int after;
    bool offered;  // the bonus item's panel opens
};

class BonusBarTest : public WinPopupTest, public ::testing::WithParamInterface<BarCase> {};

// The bar grows forward from the stored progress by a fifth; a full bar
// offers the item in place of the popup, and leaving then draws the next item.
TEST_P(BonusBarTest, GrowsByAFifthFromTheStoredProgress) {
    const BarCase& c = GetParam();
    manager->processBonus = c.before;
    manager->currentItemBonus = "Old";
    Build(4, 50);
    Win();
    const float from = static_cast<float>(c.before) / 100.0f;
    const float to = static_cast<float>(c.before + UIManager::BONUS_PER_WIN) / 100.0f;
    // The popup's first frame: at most one frame into the growth.
    EXPECT_GE(ui->bonusProcess->fillAmount, from);
    EXPECT_LT(ui->bonusProcess->fillAmount, from + 0.03f);
    float last = from;
    for (int frame = 0; frame < 30; ++frame) {
        const float fill = ui->bonusProcess->fillAmount;
        EXPECT_GE(fill, last - 1e-6f);
        EXPECT_LE(fill, to + 1e-6f);
        EXPECT_FLOAT_EQ(fill, ui->slideBonus->value());
        last = fill;
        Step();
    }
    EXPECT_FLOAT_EQ(ui->bonusProcess->fillAmount, to);
    EXPECT_EQ(ui->percentText->text, std::to_string(c.before + UIManager::BONUS_PER_WIN) + "%");
    EXPECT_EQ(manager->processBonus, c.offered ? 0 : c.after);
    EXPECT_EQ(Shown(ui->gachaPanel), c.offered);
    EXPECT_EQ(Shown(ui->winPopup), !c.offered);
    EXPECT_EQ(Shown(ui->slideBonus->gameObject()), !c.offered);
    if (c.offered) {
        EXPECT_FALSE(Shown(ui->claimGacha->gameObject()));
        Seconds(1.1f);
        EXPECT_TRUE(Shown(ui->claimGacha->gameObject()));
        ASSERT_TRUE(Tap("ButtonNoThanks"));
        EXPECT_TRUE(Shown(ui->winPopup));
    }
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    RunToTheNextScene();
    EXPECT_EQ(manager->currentItemBonus, c.offered ? "Stripes" : "Old");
}

INSTANTIATE_TEST_SUITE_P(Progress, BonusBarTest,
                         ::testing::Values(BarCase{0, 20, false}, BarCase{40, 60, false}, BarCase{80, 0, true}),
                         [](const auto& info) { return "From" + std::to_string(info.param.before); });

struct DiamondCase {
    const char* name;
    int diamonds;
    bool together;  // every diamond lands in the same frame
};

class DiamondCountTest : public WinPopupTest, public ::testing::WithParamInterface<DiamondCase> {};

// However many diamonds fly, and however many land at once, the count-up
// ends once, on the true total, and leaves once.
TEST_P(DiamondCountTest, TheCountUpEndsOnceOnTheTrueTotal) {
    const DiamondCase& c = GetParam();
    manager->currentMoney = 100;
    Build(4, 70);
    game::EffectDiamond* effect = ui->effectDiamon.Get();
    auto& diamonds = effect->arrayDiamond;
    while (static_cast<int>(diamonds.size()) > c.diamonds) diamonds.pop_back();
    while (static_cast<int>(diamonds.size()) < c.diamonds) {
        engine::GameObject* extra = engine::GameObject::Create("Extra", effect->transform());
        auto* fly = extra->AddComponent<game::DiamondFly>();
        fly->rTransform = engine::RectTransform::Of(extra);
        extra->SetActive(false);
        diamonds.push_back(extra);
    }
    if (c.together)
        for (const auto& diamond : diamonds) diamond->GetComponent<game::DiamondFly>()->timeStart = game::DiamondFly::MIN_DELAY;
    Win();
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    const std::vector<std::string> shown = RunToTheNextScene();
    EXPECT_EQ(shown.back(), "450");
    EXPECT_EQ(landed, c.diamonds);
    EXPECT_EQ(built["Level_5"], 1);
    Seconds(2.0f);
    EXPECT_EQ(built["Level_5"], 1);
}

INSTANTIATE_TEST_SUITE_P(Diamonds, DiamondCountTest,
                         ::testing::Values(DiamondCase{"None", 0, false}, DiamondCase{"One", 1, false},
                                           DiamondCase{"Seven", 7, false}, DiamondCase{"SixAtOnce", 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A diamond's curve bends through a point halfway to its destination,
// pushed sideways c × d and up f; with d 0 it bends up or down only.
TEST(DiamondFlyTest, TheCurvesMiddlePointLiesHalfwayShiftedSidewaysAndUp) {
    const glm::vec3 start{-100.0f, -600.0f, 0.0f}, des{0.0f};
    EXPECT_EQ(game::DiamondFly::MiddlePoint(start, des, 250, 0, 40), glm::vec3(-50.0f, -260.0f, 0.0f));
    EXPECT_EQ(game::DiamondFly::MiddlePoint(start, des, 250, -1, 40), glm::vec3(-300.0f, -260.0f, 0.0f));
    EXPECT_EQ(game::DiamondFly::MiddlePoint(start, des, 210, 1, -100), glm::vec3(160.0f, -400.0f, 0.0f));
}

}  // namespace
