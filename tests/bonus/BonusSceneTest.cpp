#include <algorithm>
#include <string>

#include "BonusTest.h"
#include "content/scenes/BonusScene.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/CrewmateBonus.h"
#include "game/bonus/HandThrowFruit.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/DiamondFly.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/UIManagerBonus.h"

namespace {

using engine::PlayerPrefs;
using game::Constant;

// The bonus level as the game loads it, by name, before hunt level `next`.
class BonusSceneTest : public BonusTest {
protected:
    game::UIManagerBonus* ui = nullptr;
    game::LevelBonus* level = nullptr;
    game::PoolFruit* pool = nullptr;

    BonusSceneTest() { content::BonusScene::Register(world); }

    void Load(int next) {
        manager->currentLevel = next;
        PlayerPrefs::SetInt(Constant::KEY_IS_PLAYED_BONUS, 0);
        manager->LoadScenenAsync();
        Step(2);
        ASSERT_EQ(world.ActiveSceneName(), "Bonus");
        ui = game::UIManagerBonus::Instance;
        level = game::LevelBonus::Instance;
        pool = game::PoolFruit::Instance;
        ASSERT_TRUE(ui && level && pool);
    }
    // The diamonds of the count-up in the air now.
    int Flying() const {
        int flying = 0;
        for (const auto& diamond : ui->effectDiamon->arrayDiamond) flying += diamond->activeSelf() ? 1 : 0;
        return flying;
    }
    // The latest start and the flight, and a frame to spare.
    static float LongestFlight() { return 0.8f + game::DiamondFly::FLIGHT_SECONDS + 0.05f; }
    void Press(const char* button) {
        engine::GameObject* object = engine::GameObject::Find(button);
        ASSERT_TRUE(object) << button;
        input.Tap(engine::RectTransform::Of(object)->ScreenCenter());
        Step(3);
    }
};

TEST_F(BonusSceneTest, SetsEveryRequiredReferenceAndHoldsTheControlCanvas) {
    Load(8);
    int checked = 0;
    for (game::IRequiredRefs* wired : world.FindObjectsOfType<game::IRequiredRefs>(/*includeInactive=*/true)) {
        ++checked;
        for (const std::string& field : game::RequiredRefs::MissingOf(*wired))
            ADD_FAILURE() << "\"" << dynamic_cast<engine::Component*>(wired)->gameObject()->name << "\" leaves "
                          << field << " unset";
    }
    EXPECT_EQ(checked, 2 + static_cast<int>(content::BonusScene::Throwers().size())) << "player, HUD, throwers";
    EXPECT_TRUE(engine::GameObject::Find("CanvasControl"));
}

// Before level 8 the bonus level plays once: the start button, twenty
// seconds of fruit, the popup with the fruit and five times their money,
// the claim sending six diamonds to count up to the true total, and on to
// level 8, which a retry reloads without the bonus.
TEST_F(BonusSceneTest, PlaysOnceBeforeLevelEightAndPaysForItsFruit) {
    Load(8);
    manager->currentMoney = 500;
    EXPECT_EQ(ui->txtTime->text, "20.00");
    Seconds(1.0f);
    EXPECT_EQ(manager->gameState, game::GameState::Start);
    Press("ButtonStart");
    ASSERT_EQ(manager->gameState, game::GameState::Running);
    EXPECT_TRUE(ui->inGameUI->activeSelf());

    Seconds(20.0f);
    EXPECT_EQ(manager->gameState, game::GameState::GameOver);
    EXPECT_EQ(ui->txtTime->text, "00.00");
    EXPECT_FALSE(engine::GameObject::Find("CanvasControl"));
    Seconds(1.1f);
    ASSERT_TRUE(ui->winPopup->activeSelf());
    for (const char* label : {"TxtLevel", "LblLevel"})
        EXPECT_EQ(engine::GameObject::Find(label)->GetComponent<engine::Text>()->text, "LEVEL BONUS") << label;
    const int fruit = level->numFruit;
    EXPECT_GT(fruit, 0) << "the player stood in the middle of the lane";
    EXPECT_EQ(ui->numFruit->text, std::to_string(fruit));
    EXPECT_EQ(ui->txtNumFruitInGame->text, std::to_string(fruit));
    EXPECT_EQ(ui->curentMoney->text, "500");
    const int paid = 5 * fruit * Constant::MONEY_PER_FRUIT;
    EXPECT_EQ(ui->moneyRewardClaim->text, "+" + std::to_string(paid));
    EXPECT_EQ(manager->currentMoney, 500 + paid);

    Press("ButtonRewardClaim");
    Press("ButtonRewardClaim");  // a second press changes nothing
    EXPECT_EQ(Flying(), game::WinScreen::NUM_DIAMONDS);
    EXPECT_EQ(ui->effectDiamon->numPerDiamond, paid / 5 / game::WinScreen::NUM_DIAMONDS);
    Seconds(LongestFlight());
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(ui->countJumpMoney, game::WinScreen::NUM_DIAMONDS);
    EXPECT_EQ(ui->curentMoney->text, std::to_string(500 + paid));
    Seconds(game::WinScreen::CHANGE_SCENE_DELAY + 0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "Level_8");
    EXPECT_EQ(PlayerPrefs::GetInt(Constant::KEY_IS_PLAYED_BONUS, -1), 1);
    manager->LoadScenenAsync();  // the retry of a lost level 8
    Step();
    EXPECT_EQ(world.ActiveSceneName(), "Level_8");
}

// The claim and a paid video may cross: the screen counts up once, to the
// true total, and leaves once.
TEST_F(BonusSceneTest, AVideoPaidAfterTheClaimStartsNoSecondCountUp) {
    Load(8);
    Press("ButtonStart");
    Seconds(21.2f);
    ASSERT_TRUE(ui->winPopup->activeSelf());
    level->bonusMoney = 60;
    const int before = ui->totaMoney;
    ui->OnClickVideoReward();
    ui->ShowMoneyBonus(3 * 60);  // as the ad manager pays a money video: thirty a diamond
    ui->OnClickNextLevel();
    ui->ShowMoneyBonus(3 * 60);
    EXPECT_EQ(ui->countMoney, 30);
    Seconds(LongestFlight());
    EXPECT_EQ(ui->countJumpMoney, 6);
    EXPECT_EQ(ui->totaMoney, before + 6 * 30);
    EXPECT_EQ(ui->curentMoney->text, std::to_string(manager->currentMoney));
    Seconds(game::WinScreen::CHANGE_SCENE_DELAY + 0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "Level_8");
}

// However long the level and however late the fruit are hit, the pool
// never runs dry: here every fruit is hit at the last moment of its flight,
// which keeps each alive the longest, through the longest bonus level.
TEST_F(BonusSceneTest, ThePoolNeverRunsDryInTheLongestBonusLevel) {
    Load(88);
    const auto throwers = world.FindObjectsOfType<game::CrewmateBonus>();
    Press("ButtonStart");
    size_t fewest = pool->listObject.size();
    int throws = 0;
    std::vector<float> lastThrows(throwers.size(), 0.0f);
    while (manager->gameState == game::GameState::Running) {
        for (game::Fruit* f : world.FindObjectsOfType<game::Fruit>())
            if (f->isActive && engine::Time::time + 1.5f * DT >= f->currentTime + f->delayToDisappear) f->Die();
        Step();
        fewest = std::min(fewest, pool->listObject.size());
        for (size_t i = 0; i < throwers.size(); ++i)
            if (throwers[i]->currentTimeThrow != lastThrows[i]) {
                lastThrows[i] = throwers[i]->currentTimeThrow;
                ++throws;
                EXPECT_TRUE(throwers[i]->hand->gameObject()->activeSelf()) << "a throw skipped at " << engine::Time::time;
            }
    }
    EXPECT_NEAR(engine::Time::time - 1.0f, game::LevelBonus::TimeLimit(88), 2.0f);
    EXPECT_GT(throws, 60);
    EXPECT_GT(fewest, 0u);
    EXPECT_GT(level->numFruit, 100);
}

}  // namespace
