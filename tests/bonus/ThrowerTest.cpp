#include <map>
#include <set>

#include "BonusTest.h"
#include "content/models/FigureAnimations.h"
#include "engine/core/Animator.h"
#include "game/bonus/CrewmateBonus.h"
#include "game/bonus/HandThrowFruit.h"

namespace {

using game::CrewmateBonus;

class ThrowerTest : public BonusTest {
protected:
    CrewmateBonus* thrower = nullptr;
    engine::Animator* hands = nullptr;
    game::PoolFruit* pool = nullptr;

    // A thrower facing -z with the real throwing hands, walking between two
    // points, in a running bonus level with a pool of `fruit`.
    void Build(int fruit, float maxDelay = 2.0f, float minDelay = 0.5f, float speedUp = 0.25f) {
        pool = MakePool(fruit);
        MakeLevel(88);  // forty seconds to watch
        Make(maxDelay, minDelay, speedUp);
        Step();
        manager->StartGame();
    }
    void Make(float maxDelay, float minDelay, float speedUp) {
        engine::World::BuildScope scope;  // fields in place before Awake, as a scene builds them
        engine::GameObject* root = engine::GameObject::Create("Thrower");
        root->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        engine::GameObject* hand = engine::GameObject::Create("Hands", root->transform());
        hands = hand->AddComponent<engine::Animator>();
        hands->SetController(content::FigureAnimations::ThrowHands());
        for (const char* arm : {"ArmL", "ArmR"}) engine::GameObject::Create(arm, hand->transform());
        auto* relay = hand->AddComponent<game::HandThrowFruit>();
        relay->handAnim = hands;
        thrower = root->AddComponent<CrewmateBonus>();
        thrower->mAnim = root->AddComponent<engine::Animator>();
        thrower->hand = relay;
        thrower->LeftHand = engine::GameObject::Create("Left", hand->transform())->transform();
        thrower->RightHand = engine::GameObject::Create("Right", hand->transform())->transform();
        for (float x : {-1.0f, 1.0f}) {
            engine::Transform* point = engine::GameObject::Create("Point")->transform();
            point->SetPosition({x, 0.0f, 0.0f});
            thrower->listPath.push_back(point);
        }
        thrower->moveSpeed = 1.0f;
        thrower->maxDelayThrow = maxDelay;
        thrower->minDelayThrow = minDelay;
        thrower->speedDecreDelay = speedUp;
    }
    // Plays until the next throw begins.
    void NextThrow() {
        const float last = thrower->currentTimeThrow;
        for (int i = 0; i < 600 && thrower->currentTimeThrow == last; ++i) Step();
        ASSERT_NE(thrower->currentTimeThrow, last) << "no throw came";
    }
    // Plays `seconds`, noting each throw's releases by the time it began.
    std::map<float, int> Throws(float seconds) {
        std::map<float, int> throws;
        float last = thrower->currentTimeThrow;
        std::map<const game::Fruit*, bool> flying;
        for (float t = 0.0f; t < seconds; t += DT) {
            Step();
            if (thrower->currentTimeThrow != last) {
                last = thrower->currentTimeThrow;
                throws[last] = 0;
            }
            for (game::Fruit* f : world.FindObjectsOfType<game::Fruit>(/*includeInactive=*/true)) {
                const bool now = f->isActive && f->gameObject()->activeInHierarchy();
                if (now && !flying[f] && !throws.empty()) throws.rbegin()->second += 1;
                flying[f] = now;
            }
        }
        return throws;
    }
};

// The interval falls from the slowest to the top rate in (max - min) /
// speed-up seconds of play; until then every throw is one fruit, after it
// every throw is two.
TEST_F(ThrowerTest, ThrowsEverFasterFromOneHandAndThenBoth) {
    Build(/*fruit=*/60);
    const float topAt = engine::Time::time + (2.0f - 0.5f) / 0.25f;
    const std::map<float, int> throws = Throws(14.0f);
    ASSERT_GE(throws.size(), 10u);
    float previous = -1.0f, gap = 1e9f;
    for (const auto& [at, fruit] : throws) {
        SCOPED_TRACE(at);
        if (at < topAt - DT) {
            EXPECT_EQ(fruit, 1);
        } else if (at > topAt + DT) {
            EXPECT_EQ(fruit, 2);
        }
        if (previous >= 0.0f) {
            EXPECT_LE(at - previous, gap + DT) << "the interval only shrinks";
            gap = at - previous;
        }
        previous = at;
    }
    EXPECT_NEAR(gap, 0.5f, 2 * DT);
    EXPECT_FLOAT_EQ(thrower->delayThrow, 0.5f);
}

TEST_F(ThrowerTest, SingleThrowsComeFromEitherHand) {
    Build(/*fruit=*/30, /*maxDelay=*/0.6f, /*minDelay=*/0.5f, /*speedUp=*/0.0f);
    std::map<int, int> byHand;
    for (int i = 0; i < 40; ++i) {
        NextThrow();
        byHand[hands->GetInteger(game::Constant::ANIM_HAND_THROW_FRUIT)] += 1;
    }
    EXPECT_EQ(byHand.size(), 2u);
    EXPECT_GE(byHand[1], 10);
    EXPECT_GE(byHand[2], 10);
}

// The fruit leaves the hand at the throw's release, flying along the
// thrower's heading; the hand hides at the throw's end.
TEST_F(ThrowerTest, AThrownFruitFliesAlongTheThrowersHeading) {
    Build(/*fruit=*/4);
    NextThrow();
    game::Fruit* held = thrower->currentLeftFruit ? thrower->currentLeftFruit.Get() : thrower->currentRightFruit.Get();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->isActive);
    Seconds(content::FigureAnimations::THROW_RELEASE + 0.05f);
    EXPECT_TRUE(held->isActive);
    EXPECT_EQ(held->transform()->Parent(), nullptr);
    EXPECT_NEAR(glm::dot(held->transform()->Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
    Seconds(content::FigureAnimations::THROW_END - content::FigureAnimations::THROW_RELEASE);
    EXPECT_FALSE(thrower->hand->gameObject()->activeSelf());
    const float z = held->transform()->Position().z;
    Seconds(0.5f);
    EXPECT_NEAR(held->transform()->Position().z, z - 0.5f * held->speed, 0.1f);
}

// A dry pool skips the throw; at the top rate a pool with one fruit left
// throws it from one hand.
TEST_F(ThrowerTest, ADryPoolSkipsTheThrow) {
    Build(/*fruit=*/0, /*maxDelay=*/0.5f, /*minDelay=*/0.5f);
    for (int i = 0; i < 3; ++i) {
        NextThrow();
        EXPECT_FALSE(thrower->hand->gameObject()->activeSelf());
        EXPECT_FALSE(hands->GetBool(game::Constant::ANIM_THROW_FRUIT));
    }

    MakeFruit(*pool);
    NextThrow();
    EXPECT_TRUE(thrower->hand->gameObject()->activeSelf());
    EXPECT_NE(hands->GetInteger(game::Constant::ANIM_HAND_THROW_FRUIT), 3);
    EXPECT_TRUE(thrower->currentLeftFruit || thrower->currentRightFruit);
}

// Standing on a point, it draws the next until it differs, and the game's
// end stops it where it is.
TEST_F(ThrowerTest, WalksFromPointToPointUntilTheEnd) {
    Build(/*fruit=*/10);
    std::set<int> visited;
    for (int i = 0; i < 600; ++i) {
        Step();
        visited.insert(thrower->currentNode);
        EXPECT_LE(std::abs(thrower->transform()->Position().x), 1.0f + 1e-4f);
    }
    EXPECT_EQ(visited.size(), 2u);
    manager->gameState = game::GameState::GameOver;
    const glm::vec3 at = thrower->transform()->Position();
    const float lastThrow = thrower->currentTimeThrow;
    Seconds(3.0f);
    EXPECT_EQ(thrower->transform()->Position(), at);
    EXPECT_EQ(thrower->currentTimeThrow, lastThrow);
}

}  // namespace
