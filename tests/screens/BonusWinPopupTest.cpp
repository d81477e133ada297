#include <string>
#include <vector>

#include "ScreensTest.h"
#include "content/scenes/BonusHud.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bonus/LevelBonus.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/UIManagerBonus.h"

namespace {

// The bonus level's HUD as the scene builder makes it, before level 8, won
// with six fruit (60 money) on a total of 100.
class BonusWinPopupTest : public ScreensTest {
protected:
    static constexpr int FRUIT = 6;

    game::LevelBonus* level = nullptr;
    game::UIManagerBonus* ui = nullptr;

    void Win() {
        manager->currentLevel = 8;
        manager->currentMoney = 100;
        // As the scene flow marks it on the way in: the way out is level 8 itself.
        engine::PlayerPrefs::SetInt(game::Constant::KEY_IS_PLAYED_BONUS, 1);
        world.RegisterScene("Test", [this] {
            level = engine::GameObject::Create("LevelBonus")->AddComponent<game::LevelBonus>();
            ui = content::BonusHud::BuildScreen();
        });
        world.LoadScene("Test");
        Step(2);
        manager->gameState = game::GameState::Running;
        for (int i = 0; i < FRUIT; ++i) level->AddFruit();
        level->EndLevel();
        for (int frame = 0; frame < 120 && !Shown(ui->winPopup); ++frame) Step();
        ASSERT_TRUE(Shown(ui->winPopup));
    }
    // The counter's readings, frame by frame, until the screen leaves, and
    // how many diamonds it counted.
    int landed = 0;
    std::vector<std::string> RunToTheNextScene() {
        std::vector<std::string> shown;
        for (int frame = 0; frame < 240 && world.ActiveSceneName() == "Test"; ++frame) {
            if (shown.empty() || shown.back() != ui->curentMoney->text) shown.push_back(ui->curentMoney->text);
            landed = ui->countJumpMoney;
            Step();
        }
        return shown;
    }
    // Each reading is the total before plus a whole number of steps, the last the true total.
    static void ExpectSteps(const std::vector<std::string>& shown, int step, int total) {
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.front(), "100");
        EXPECT_EQ(shown.back(), std::to_string(total));
        for (size_t i = 0; i + 1 < shown.size(); ++i) {
            const int counted = std::stoi(shown[i]) - 100;
            EXPECT_EQ(counted % step, 0) << shown[i];
            EXPECT_LE(counted, game::WinScreen::NUM_DIAMONDS * step) << shown[i];
        }
    }
};

TEST_F(BonusWinPopupTest, TheClaimSendsSixDiamondsEachCarryingASixthOfTheFruitMoney) {
    Win();
    EXPECT_EQ(ui->numFruit->text, std::to_string(FRUIT));
    EXPECT_EQ(ui->curentMoney->text, "100");
    EXPECT_EQ(ui->moneyRewardClaim->text, "+300");
    EXPECT_FALSE(Shown(ui->rewardButton->gameObject())) << "no video ready";
    ASSERT_TRUE(Tap("ButtonRewardClaim"));
    EXPECT_EQ(ui->effectDiamon->numPerDiamond, 10);
    ExpectSteps(RunToTheNextScene(), 10, 400);
    EXPECT_EQ(landed, game::WinScreen::NUM_DIAMONDS);
    EXPECT_EQ(built["Level_8"], 1);
}

// With a video ready it is offered beside the claim; watched, it pays two
// more times the fruit money and the diamonds count three times it, once.
TEST_F(BonusWinPopupTest, AWatchedVideoTriplesTheCountUpAndSkipsTheInterstitial) {
    mediation->rewardedReady = true;
    Win();
    ASSERT_TRUE(Shown(ui->rewardButton->gameObject()));
    EXPECT_EQ(ui->moneyWatchReward->text, "+120");
    ASSERT_TRUE(Tap("ButtonVideoReward"));
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    EXPECT_EQ(manager->currentMoney, 100 + 300 + 120);
    EXPECT_EQ(ui->effectDiamon->numPerDiamond, 30);
    Tap("ButtonRewardClaim");  // too late: the count-up is under way
    EXPECT_EQ(ui->effectDiamon->numPerDiamond, 30);
    EXPECT_TRUE(ui->isWacthReward);
    ExpectSteps(RunToTheNextScene(), 30, 520);
    EXPECT_EQ(landed, game::WinScreen::NUM_DIAMONDS);
    EXPECT_EQ(built["Level_8"], 1);
}

}  // namespace
