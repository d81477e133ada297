/*
 * Gates the free spin by comparing a saved local day number with today's. IsFree reads the key
 * that Use writes, both through Day, and WaitText counts down to the moment Day next changes.
 */
#include "game/screens/DailySpin.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/services/PrefStore.h"

namespace game {
namespace {

std::tm Local(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

int DailySpin::Day(std::time_t t) {
    const std::tm local = Local(t);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // Counted from the local date, not from elapsed seconds, so the number steps at local
    // midnight: 2 January 1970 gives 1 in every time zone.
    return std::chrono::sys_days(date).time_since_epoch().count();
}

bool DailySpin::IsFree() const {
    return !engine::PlayerPrefs::HasKey(KEY_LAST_SPIN_DAY) ||
           engine::PlayerPrefs::GetInt(KEY_LAST_SPIN_DAY) != Day(now());
}

void DailySpin::Use() {
    engine::PlayerPrefs::SetInt(KEY_LAST_SPIN_DAY, Day(now()));
    engine::PlayerPrefs::Save();
}

std::string DailySpin::WaitText() const {
    const std::time_t t = now();
    std::tm midnight = Local(t);
    // mktime normalises a day past the month's end, so 32 January becomes 1 February.
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;  // the next day may switch to or from summer time
    const long left = std::max(0L, static_cast<long>(std::difftime(std::mktime(&midnight), t)));
    char text[48];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", left / 3600, left / 60 % 60, left % 60);
    return text;
}

}  // namespace game
