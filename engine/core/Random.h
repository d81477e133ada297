#pragma once
#include <cstdint>

namespace engine {

// The one seedable generator every draw goes through, so a seeded run repeats.
class Random {
public:
    static void InitState(uint32_t seed);
    // A fresh seed from the system's entropy, for runs that need not repeat.
    static uint32_t EntropySeed();
    // Uniform in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace engine
