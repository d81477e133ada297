/*
 * Serves ranged draws from one Mersenne Twister, built on first use with a fixed seed, so equal
 * seeds and equal call sequences give equal values.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::EntropySeed() { return std::random_device{}(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Rejection sampling keeps every value equally likely, independent of the
    // standard library's distribution implementation.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The largest multiple of span within 2^32. For span 10 the remainder is 6, so the top 6 draws
    // are rejected and each result keeps the same number of draws.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // The divisor is the generator's largest output, so unit can reach exactly 1.
    const double unit = static_cast<double>(Generator()()) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
