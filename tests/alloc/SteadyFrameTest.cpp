// A running level allocates nothing per frame: every buffer, callable and
// physics body it needs is made before play and reused. The global operator
// new of this program counts, as do Bullet's and Detour's allocators.
#include <gtest/gtest.h>

#include "HuntWorld.h"
#include "game/core/GameManager.h"

namespace {

constexpr int STEADY_FRAMES = 1800;  // 30 s of play, before the crew can finish

class SteadyFrameTest : public ::testing::TestWithParam<int> {};

TEST_P(SteadyFrameTest, AllocatesNothing) {
    bench::HuntWorld hunt(GetParam(), /*draw=*/false);
    const uint64_t before = bench::AllocationCount();
    hunt.world.RunFrames(STEADY_FRAMES, bench::HuntWorld::FRAME);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(game::GameManager::Instance->gameState, game::GameState::Running);
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyFrameTest, ::testing::Values(1, 63, 90));

}  // namespace
