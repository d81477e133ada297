#include <string>
#include <vector>

#include "BonusTest.h"
#include "engine/ui/Modal.h"

namespace {

using game::PlayerBonus;

class SlashTest : public BonusTest {
protected:
    game::LevelBonus* level = nullptr;
    game::PoolFruit* pool = nullptr;
    PlayerBonus* player = nullptr;
    int lunges = 0;
    std::vector<int> hands;  // the hand of each slash as it lands

    void SetUp() override {
        pool = MakePool(8, /*speed=*/0.0f);
        level = MakeLevel(8);
        player = MakePlayer(&lunges);
        Step();
        auto landed = player->handBonus->OnTargetDie;
        player->handBonus->OnTargetDie = [this, landed] {
            hands.push_back(player->handAnim->GetInteger(game::Constant::ANIM_HAND_THROW_FRUIT));
            landed();
        };
        manager->StartGame();
    }
};

// Fruit that come in reach together are slashed one after the other, the
// hands taking turns and the body joining in on every other slash; then
// the hand rests, hidden.
TEST_F(SlashTest, ThreeFruitInReachTakeThreeSlashesWithAlternatingHands) {
    for (float x : {-0.2f, 0.0f, 0.2f}) Throw(*pool, {x, 0.9f, 0.3f});
    Seconds(1.0f);
    EXPECT_EQ(level->numFruit, 3);
    EXPECT_EQ(hands, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(lunges, 2);
    EXPECT_FALSE(player->isAttack);
    EXPECT_FALSE(player->handAnim->gameObject()->activeSelf());

    Throw(*pool, {0.0f, 0.9f, 0.3f});
    Seconds(1.0f);
    EXPECT_EQ(hands, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(lunges, 2);
}

// The end stops the reach, but what it already holds is still slashed and
// paid before the popup; once the win is paid, nothing more is slashed.
TEST_F(SlashTest, FruitListedAtTheEndAreStillSlashedAndPaid) {
    Seconds(19.9f);
    for (float x : {-0.2f, 0.2f}) Throw(*pool, {x, 0.9f, 0.3f});
    Step(3);
    level->EndLevel();
    Seconds(0.9f);
    EXPECT_EQ(level->numFruit, 2);
    EXPECT_FALSE(player->radar->enabled());
    Throw(*pool, {0.0f, 0.9f, 0.3f});
    Seconds(0.5f);
    EXPECT_EQ(level->numFruit, 2);
    EXPECT_EQ(manager->currentMoney, 5 * 2 * game::Constant::MONEY_PER_FRUIT);
}

TEST_F(SlashTest, NothingIsSlashedOnceTheWinIsPaid) {
    Seconds(19.0f);
    // Seven fruit in reach take seven slashes, longer than the second to the win.
    for (int i = 0; i < 7; ++i) Throw(*pool, {0.05f * static_cast<float>(i - 3), 0.9f, 0.3f});
    Step(3);
    level->EndLevel();
    Seconds(3.0f);
    EXPECT_GT(level->numFruit, 0);
    EXPECT_LT(level->numFruit, 7);
    EXPECT_EQ(manager->currentMoney, 5 * level->numFruit * game::Constant::MONEY_PER_FRUIT);
    EXPECT_FALSE(player->isAttack);
}

// A slash that lands on an empty reach only makes its sound.
TEST_F(SlashTest, ASlashWithNothingLeftInReachHitsNothing) {
    game::Fruit* fruit = Throw(*pool, {0.0f, 0.9f, 0.3f});
    Step(2);
    ASSERT_TRUE(player->isAttack);
    fruit->transform()->SetPosition({6.0f, 0.9f, 0.3f});
    Seconds(1.0f);
    EXPECT_EQ(level->numFruit, 0);
    EXPECT_FALSE(fruit->isDead);
    EXPECT_EQ(hands.size(), 1u);
}

// The knife of the player's knife level, whatever weapon is equipped; the
// knife and the hat go back to the game manager at the win.
TEST_F(BonusTest, WearsTheKnifeOfTheKnifeLevelAndTheHatAndGivesThemBack) {
    engine::GameObject* rootKnife = engine::GameObject::Create("RootKnife");
    engine::GameObject* rootGun = engine::GameObject::Create("RootGun");
    engine::GameObject* rootHats = engine::GameObject::Create("RootHats");
    for (int i = 1; i <= 3; ++i) {
        manager->listKnife.push_back(engine::GameObject::Create("Knife" + std::to_string(i), rootKnife->transform()));
        manager->listGun.push_back(engine::GameObject::Create("Gun" + std::to_string(i), rootGun->transform()));
        manager->listHatsModels.push_back(engine::GameObject::Create(std::to_string(i), rootHats->transform()));
    }
    manager->rootKnife = rootKnife->transform();
    manager->rootGun = rootGun->transform();
    manager->rootHats = rootHats->transform();
    manager->currentKnife.level = 2;
    manager->currentGun.level = 3;
    manager->currentWeapon = static_cast<int32_t>(game::TypeWeapon::Gun);
    manager->currentHat = 3;
    game::LevelBonus* level = MakeLevel(8);
    PlayerBonus* player = MakePlayer();
    player->weaponRoot = engine::GameObject::Create("WeaponRoot", player->transform())->transform();
    player->hatRoot = engine::GameObject::Create("HatRoot", player->transform())->transform();
    Step();
    EXPECT_EQ(manager->mplayerBonus.Get(), player);
    ASSERT_TRUE(player->currentWeapon);
    EXPECT_EQ(player->currentWeapon->name, "Knife2");
    EXPECT_EQ(player->currentWeapon->transform()->Parent(), player->weaponRoot.Get());
    EXPECT_EQ(manager->listHatsModels[2]->transform()->Parent(), player->hatRoot.Get());

    manager->StartGame();
    Seconds(21.5f);
    for (const auto& model : manager->listKnife) EXPECT_EQ(model->transform()->Parent(), rootKnife->transform());
    for (const auto& model : manager->listHatsModels) EXPECT_EQ(model->transform()->Parent(), rootHats->transform());
    EXPECT_FALSE(manager->mplayerBonus);
    EXPECT_FALSE(player->currentWeapon);
    (void)level;
}

// ---- steering ----

class SteerTest : public BonusTest {
protected:
    PlayerBonus* player = nullptr;

    void SetUp() override {
        MakeLevel(8);
        player = MakePlayer();
        Step();
    }
    float ScreenX() const { return camera->WorldToScreenPoint(player->transform()->Position()).x; }
};

struct RateCase {
    int framesPerSecond;
};

class DragTest : public SteerTest, public ::testing::WithParamInterface<RateCase> {};

// At any frame rate, whether a frame has no physics step or several, a
// drag moves the player by as much as the finger moves on the screen.
TEST_P(DragTest, ThePlayerStaysUnderTheFinger) {
    const float dt = 1.0f / static_cast<float>(GetParam().framesPerSecond);
    const glm::vec2 start(ScreenX(), 300.0f);
    input.Drag(start, start + glm::vec2(120.0f, 40.0f), 12);
    Step(14, dt);
    EXPECT_NEAR(ScreenX(), start.x + 120.0f, 1.0f);
    EXPECT_EQ(player->transform()->Position().y, 0.0f);
    EXPECT_EQ(player->transform()->Position().z, 0.0f);
    input.MoveTo(start + glm::vec2(40.0f, 0.0f));
    Step(2, dt);
    EXPECT_NEAR(ScreenX(), start.x + 40.0f, 1.0f);
    input.Release(start);
    input.Press(start + glm::vec2(200.0f, 0.0f));  // a new press moves nothing
    Step(3, dt);
    EXPECT_NEAR(ScreenX(), start.x + 40.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, DragTest, ::testing::Values(RateCase{30}, RateCase{60}, RateCase{144}, RateCase{300}),
                         [](const auto& info) { return std::to_string(info.param.framesPerSecond) + "Fps"; });

// Dragged far to one side it stops at the lane's edge while the finger goes
// on, and comes back as soon as the finger does.
TEST_F(SteerTest, StopsAtTheLanesEdgeAndComesBackAtOnce) {
    const glm::vec2 start(ScreenX(), 300.0f);
    input.Drag(start, start + glm::vec2(900.0f, 0.0f), 10);
    Step(12);
    EXPECT_FLOAT_EQ(player->transform()->Position().x, PlayerBonus::LANE_HALF_WIDTH);
    input.MoveTo(start + glm::vec2(880.0f, 0.0f));
    Step();
    EXPECT_LT(player->transform()->Position().x, PlayerBonus::LANE_HALF_WIDTH);
    input.Drag(start, start - glm::vec2(2000.0f, 0.0f), 10);
    Step(12);
    EXPECT_FLOAT_EQ(player->transform()->Position().x, -PlayerBonus::LANE_HALF_WIDTH);
}

TEST_F(SteerTest, TheArrowKeysAndAStickSlideItToo) {
    input.SetKey(engine::Key::Right, true);
    Seconds(0.1f);
    EXPECT_NEAR(player->transform()->Position().x, 0.1f * PlayerBonus::KEY_SPEED, 0.02f);
    input.SetKey(engine::Key::Right, false);
    input.SetStick({-0.5f, 0.3f});
    Seconds(0.2f);
    EXPECT_NEAR(player->transform()->Position().x, 0.0f, 0.05f);
    input.SetStick({0.0f, 0.0f});
    input.SetKey(engine::Key::A, true);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(player->transform()->Position().x, -PlayerBonus::LANE_HALF_WIDTH);
}

// Under a popup (the pause) neither a drag nor the keys move the player.
TEST_F(SteerTest, APopupTakesTheFingerAndTheKeys) {
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    popup->AddComponent<engine::Modal>();
    const glm::vec2 start(ScreenX(), 300.0f);
    input.Drag(start, start + glm::vec2(120.0f, 0.0f), 6);
    input.SetKey(engine::Key::Right, true);
    Step(8);
    EXPECT_EQ(player->transform()->Position().x, 0.0f);
}

// Steering works before the start button; the end stops it.
TEST_F(SteerTest, TheEndStopsIt) {
    input.SetKey(engine::Key::Right, true);
    Seconds(0.1f);
    const float x = player->transform()->Position().x;
    EXPECT_GT(x, 0.0f);
    manager->gameState = game::GameState::GameOver;
    Seconds(0.2f);
    EXPECT_EQ(player->transform()->Position().x, x);
    EXPECT_FALSE(player->radar->enabled());
}

}  // namespace
