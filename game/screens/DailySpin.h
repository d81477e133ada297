#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// One free spin of the lucky wheel per calendar day of the player's own
// clock. The day of the last spin is saved at once, so quitting and coming
// back gives no second spin; any other day (a clock set back included, so a
// corrected clock never locks the wheel) is a new day.
class DailySpin {
public:
    static constexpr std::string_view KEY_LAST_SPIN_DAY = "LastSpinDay";

    // Tests set the clock.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };

    bool IsFree() const;
    // Takes today's spin.
    void Use();
    // Until the next local midnight, as "H:MM:SS".
    std::string WaitText() const;

private:
    // Days since 1970-01-01 of the local date at `t`.
    static int Day(std::time_t t);
};

}  // namespace game
