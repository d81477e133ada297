#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Money and experience stop at the ends of their 32 bits instead of
// wrapping round to the other end.
constexpr int32_t SaturatedAdd(int32_t value, int32_t amount) {
    using Limits = std::numeric_limits<int32_t>;
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace game
