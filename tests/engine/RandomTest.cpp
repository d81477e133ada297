/*
 * Checks that the engine's random generator repeats its draws for a given seed, and that its
 * entropy seeds are not constant.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Reseeds the shared generator first, so earlier draws have no effect, then uses both the integer
// and the float form of Range.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(-1.0f, 1.0f));
    return draws;
}

TEST(Random, EntropySeedsDiffer) {
    // Four equal seeds from a working source are a chance of one in 2^96.
    std::set<uint32_t> seeds;
    for (int i = 0; i < 4; ++i) seeds.insert(Random::EntropySeed());
    EXPECT_GT(seeds.size(), 1u);
}

TEST(Random, TheSameSeedRepeatsEveryDraw) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

}  // namespace
