#include <gtest/gtest.h>

#include <string>

#include "e2e/GameRun.h"

namespace {

using e2e::Outcome;

Outcome Launch(const std::string& arguments, const char* keep = "2>/dev/null") { return e2e::RunGame(arguments, keep); }

// The first levels teach: the bot wins every seed at once, the crew left
// alone takes its time, and even a careless player wins them.
TEST(BalanceReport, PrintsARowPerLevel) {
    const Outcome run = Launch("--headless --report --levels 1-2 --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("| level | crew | rooms | bot wins |"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("| 1 | 1 | 1 | 5/5 | 1.0 |"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("| 2 | 2 | 1 | 5/5 | 1.0 |"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("| - |"), std::string::npos) << run.output;  // every crew timed
    EXPECT_NE(run.output.find("| 5/5 |\n| 2 |"), std::string::npos) << run.output;  // careless wins level 1
    EXPECT_NE(run.output.find("levels the bot never won: 0"), std::string::npos) << run.output;
}

TEST(BalanceReport, RefusesWhatItCannotCombine) {
    for (const char* arguments : {"--report --autoplay", "--report --level 3", "--report --scene Gallery",
                                  "--bot idle", "--autoplay --bot sloppy"}) {
        const Outcome run = Launch(std::string("--headless --mute ") + arguments, "2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: stowaway"), std::string::npos) << arguments << "\n" << run.output;
    }
}

}  // namespace
