#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome Launch(const std::string& arguments, const char* keep = "2>/dev/null") {
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " " + arguments + " " + keep;
    Outcome run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.output += buffer.data();
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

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
