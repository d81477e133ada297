#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/LevelData.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// The game itself, headless, with a fresh profile; standard output only.
Outcome Play(const std::string& arguments) {
    char folder[] = "/tmp/stowaway-e2e-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " --headless --autoplay --mute --profile " +
                                folder + " " + arguments + " 2>/dev/null";
    Outcome run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) {
            std::string line(buffer.data());
            if (!line.empty() && line.back() == '\n') line.pop_back();
            run.lines.push_back(line);
        }
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove_all(folder);
    return run;
}

struct PlayCase {
    int from;
    int to;
    int seed;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << "levels " << c.from << "-" << c.to << ", seed " << c.seed;
}

class AutoplayTest : public ::testing::TestWithParam<PlayCase> {};

// Every level of the range is won within five attempts, each attempt on one
// well-formed line, and the bonus level comes once before every bonus turn,
// on a line of its own; the money adds up to the levels' rewards and the
// fruit slashed.
TEST_P(AutoplayTest, WinsEveryLevelWithinFiveAttemptsAndPrintsOneLinePerAttempt) {
    const PlayCase c = GetParam();
    const Outcome run = Play("--levels " + std::to_string(c.from) + "-" + std::to_string(c.to) +
                             " --attempts 5 --seed " + std::to_string(c.seed));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.lines.empty());

    // Members by name in this order, compact, nothing else on the line.
    const std::vector<std::string> members{"level", "attempt", "result", "seconds", "kills", "money"};
    const std::vector<std::string> bonusMembers{"level", "bonus", "attempt", "result", "seconds", "kills", "money",
                                                "fruit"};
    std::map<int, std::vector<nlohmann::ordered_json>> byLevel;
    std::map<int, nlohmann::ordered_json> bonusBefore;
    int previousLevel = 0;
    for (const std::string& line : run.lines) {
        const auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        ASSERT_EQ(j.dump(), line);
        std::vector<std::string> keys;
        for (const auto& [key, value] : j.items()) keys.push_back(key);
        const int level = j["level"];
        EXPECT_GE(level, previousLevel);
        previousLevel = level;
        if (j.contains("bonus")) {
            ASSERT_EQ(keys, bonusMembers) << line;
            EXPECT_EQ(j["result"], "win") << line;
            EXPECT_TRUE(byLevel[level].empty()) << "the bonus comes before its level: " << line;
            EXPECT_TRUE(bonusBefore.emplace(level, j).second) << "a second bonus: " << line;
            continue;
        }
        ASSERT_EQ(keys, members) << line;
        const std::string result = j["result"];
        EXPECT_TRUE(result == "win" || result == "lose_report" || result == "lose_tasks") << line;
        byLevel[level].push_back(j);
    }
    EXPECT_EQ(byLevel.size(), static_cast<size_t>(c.to - c.from + 1));

    int money = 0;
    for (int level = c.from; level <= c.to; ++level) {
        SCOPED_TRACE(level);
        const auto& attempts = byLevel[level];
        ASSERT_FALSE(attempts.empty());
        ASSERT_LE(attempts.size(), 5u);
        for (size_t i = 0; i < attempts.size(); ++i) {
            EXPECT_EQ(attempts[i]["attempt"], static_cast<int>(i) + 1);
            EXPECT_EQ(attempts[i]["result"] == "win", i + 1 == attempts.size()) << attempts[i].dump();
        }
        if (level % 8 == 0 && level > c.from) {
            ASSERT_TRUE(bonusBefore.count(level)) << "no bonus before level " << level;
            const auto& bonus = bonusBefore[level];
            EXPECT_GE(bonus["seconds"].get<double>(), 20.0);
            EXPECT_GT(bonus["fruit"].get<int>(), 0);
            money += 5 * 10 * bonus["fruit"].get<int>();
            EXPECT_EQ(bonus["money"], money);
        } else {
            EXPECT_FALSE(bonusBefore.count(level)) << "a bonus before level " << level;
        }
        const auto data = content::LevelData::Load(level);
        ASSERT_TRUE(data);
        const auto& won = attempts.back();
        EXPECT_EQ(won["kills"], data->numCrewmate);
        EXPECT_GT(won["seconds"].get<double>(), 0.0);
        money += 5 * data->bonusMoney;
        EXPECT_EQ(won["money"], money);
    }
}

// The first levels; every level up to the broom's and past it, with bodies
// lying from the start (level 26), on more than one seed.
INSTANTIATE_TEST_SUITE_P(Ranges, AutoplayTest,
                         ::testing::Values(PlayCase{1, 2, 1}, PlayCase{1, 29, 1}, PlayCase{1, 29, 2},
                                           PlayCase{1, 29, 3}),
                         [](const auto& info) {
                             const PlayCase& c = info.param;
                             return "Levels" + std::to_string(c.from) + "to" + std::to_string(c.to) + "Seed" +
                                    std::to_string(c.seed);
                         });

}  // namespace
