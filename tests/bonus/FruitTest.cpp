#include <ostream>
#include <string>

#include "BonusTest.h"

namespace {

using game::Fruit;

class FruitTest : public BonusTest {
protected:
    game::LevelBonus* level = nullptr;
    game::PoolFruit* pool = nullptr;

    void SetUp() override {
        pool = MakePool(4, /*speed=*/5.0f, /*lifetime=*/3.0f);
        pool->transform()->SetPosition({0.0f, 0.0f, 100.0f});  // out of every reach
        level = MakeLevel(8);
        manager->StartGame();
    }
    bool Pooled(const Fruit* fruit) const {
        return !fruit->gameObject()->activeSelf() && fruit->transform()->Parent() == pool->transform() &&
               std::ranges::find(pool->listObject, fruit->gameObject()) != pool->listObject.end();
    }
};

// Its lifetime counts from the throw: a fruit never hit goes back to the
// pool that long after, even in mid-flight.
TEST_F(FruitTest, AFruitNeverHitReturnsToThePoolItsLifetimeAfterTheThrow) {
    Fruit* fruit = Throw(*pool, {0.0f, 1.0f, 50.0f});
    Seconds(2.9f);
    EXPECT_FALSE(Pooled(fruit));
    EXPECT_NEAR(fruit->transform()->Position().z, 50.0f - 2.9f * 5.0f, 0.1f);
    Seconds(0.15f);
    EXPECT_TRUE(Pooled(fruit));
    EXPECT_EQ(pool->listObject.size(), 4u);
}

// A fruit in a thrower's hand has not begun its flight: it never expires
// there, and is thrown whole whenever the throw comes.
TEST_F(FruitTest, AHeldFruitDoesNotExpire) {
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    engine::GameObject* taken = pool->GetObject();
    taken->transform()->SetParent(hand->transform(), false);
    auto* fruit = taken->GetComponent<Fruit>();
    Seconds(10.0f);
    EXPECT_FALSE(Pooled(fruit));
    EXPECT_EQ(fruit->transform()->Parent(), hand->transform());

    fruit->transform()->SetParent(nullptr);
    fruit->Fly();
    Seconds(2.9f);
    EXPECT_FALSE(Pooled(fruit));
    Seconds(0.15f);
    EXPECT_TRUE(Pooled(fruit));
}

// A hit stops it, shows the burst in place of the model, pays once, and
// restarts the count: the burst stays its lifetime.
TEST_F(FruitTest, AHitFruitBurstsPaysOnceAndReturnsItsLifetimeAfterTheHit) {
    Fruit* fruit = Throw(*pool, {0.0f, 1.0f, 50.0f});
    Seconds(2.0f);
    fruit->Die();
    const glm::vec3 at = fruit->transform()->Position();
    EXPECT_TRUE(fruit->isDead);
    EXPECT_TRUE(fruit->effect->activeSelf());
    EXPECT_FALSE(fruit->fruitObject->activeSelf());
    EXPECT_FALSE(fruit->mVolume->enabled());
    EXPECT_EQ(level->bonusMoney, game::Constant::MONEY_PER_FRUIT);
    EXPECT_EQ(level->numFruit, 1);

    fruit->Die();
    EXPECT_EQ(level->bonusMoney, game::Constant::MONEY_PER_FRUIT);
    EXPECT_EQ(level->numFruit, 1);
    Seconds(2.9f);
    EXPECT_FALSE(Pooled(fruit));
    EXPECT_EQ(fruit->transform()->Position(), at);
    Seconds(0.15f);
    EXPECT_TRUE(Pooled(fruit));
    EXPECT_FALSE(fruit->effect->activeSelf());

    // Taken again, it is a whole fruit once more.
    while (pool->GetObject() != fruit->gameObject()) {}
    EXPECT_FALSE(fruit->isDead);
    EXPECT_TRUE(fruit->fruitObject->activeSelf());
    EXPECT_TRUE(fruit->mVolume->enabled());
}

// However a fruit is touched, it pays once; and once out of play it is out
// of the player's reach, however it left.
enum class Touch { EntersTwice, ReturnsToThePoolInReach, LeavesBeforeTheSlash };

struct TouchCase {
    const char* name;
    Touch touch;
    int paid;  // fruit paid in the end
};

void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.name; }

class FruitInReachTest : public FruitTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(FruitInReachTest, PaysOnceHoweverItIsTouched) {
    const TouchCase& c = GetParam();
    game::PlayerBonus* player = MakePlayer();
    Step();
    // The slash lands a moment after the fruit comes in reach: time enough
    // for what the case does to it first.
    Fruit* fruit = Throw(*pool, {0.0f, 0.9f, 2.0f});
    for (int i = 0; i < 600 && player->listTarget.empty(); ++i) Step(1, 1.0f / 600.0f);
    ASSERT_EQ(player->listTarget.size(), 1u);
    switch (c.touch) {
        case Touch::EntersTwice:
            // Switched off and on, the reach sees the fruit enter again.
            player->radar->SetEnabled(false);
            Step(1, 1.0f / 600.0f);
            player->radar->SetEnabled(true);
            for (int i = 0; i < 10; ++i) Step(1, 1.0f / 600.0f);
            break;
        case Touch::ReturnsToThePoolInReach:
            pool->AddObject(fruit->gameObject());
            // And is taken again at once, by a hand far away.
            while (pool->GetObject() != fruit->gameObject()) {}
            fruit->transform()->SetPosition({0.0f, 1.0f, 40.0f});
            EXPECT_TRUE(player->listTarget.empty());
            break;
        case Touch::LeavesBeforeTheSlash:
            fruit->transform()->SetPosition({5.0f, 0.9f, 0.0f});
            break;
    }
    Seconds(1.0f);
    EXPECT_EQ(level->numFruit, c.paid);
    EXPECT_EQ(level->bonusMoney, c.paid * game::Constant::MONEY_PER_FRUIT);
    EXPECT_TRUE(player->listTarget.empty());
    EXPECT_FALSE(player->isAttack);
    EXPECT_EQ(fruit->isDead, c.paid == 1);
}

INSTANTIATE_TEST_SUITE_P(Touches, FruitInReachTest,
                         ::testing::Values(TouchCase{"EntersTwice", Touch::EntersTwice, 1},
                                           TouchCase{"ReturnsToThePoolInReach", Touch::ReturnsToThePoolInReach, 0},
                                           TouchCase{"LeavesBeforeTheSlash", Touch::LeavesBeforeTheSlash, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
