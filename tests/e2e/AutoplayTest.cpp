#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/LevelData.h"

namespace {

// What three key chests can pay together: three of the eight amounts.
const std::set<int>& ThreeChests() {
    static const std::set<int> sums = [] {
        constexpr std::array AMOUNTS{30, 50, 80, 100, 120, 150, 180, 200};
        std::set<int> out;
        for (int a : AMOUNTS)
            for (int b : AMOUNTS)
                for (int c : AMOUNTS) out.insert(a + b + c);
        return out;
    }();
    return sums;
}

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// The game itself, headless, with a fresh profile; standard output only.
Outcome Launch(const std::string& arguments) {
    char folder[] = "/tmp/stowaway-e2e-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " --headless --mute --profile " + folder + " " +
                                arguments + " 2>/dev/null";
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

Outcome Play(const std::string& arguments) { return Launch("--autoplay " + arguments); }

// Every level of from-to is won within `attempts`, each attempt on one
// well-formed line, and the bonus level comes once before every bonus turn
// reached, on a line of its own; the money adds up to the levels' rewards
// and the fruit slashed.
void ExpectWonWithin(const Outcome& run, int from, int to, size_t attempts) {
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
    EXPECT_EQ(byLevel.size(), static_cast<size_t>(to - from + 1));

    int money = 0;
    for (int level = from; level <= to; ++level) {
        SCOPED_TRACE(level);
        const auto& tries = byLevel[level];
        ASSERT_FALSE(tries.empty());
        ASSERT_LE(tries.size(), attempts);
        for (size_t i = 0; i < tries.size(); ++i) {
            EXPECT_EQ(tries[i]["attempt"], static_cast<int>(i) + 1);
            EXPECT_EQ(tries[i]["result"] == "win", i + 1 == tries.size()) << tries[i].dump();
        }
        // Reached by a win, a bonus turn opens with its bonus level.
        if (level % 8 == 0 && level > from) {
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
        const auto& won = tries.back();
        EXPECT_EQ(won["kills"], data->numCrewmate);
        EXPECT_GT(won["seconds"].get<double>(), 0.0);
        money += 5 * data->bonusMoney;
        // A win with three keys opens the chests first; the bot opens three
        // and declines the video for more.
        const int chests = won["money"].get<int>() - money;
        EXPECT_TRUE(chests == 0 || ThreeChests().count(chests)) << won.dump();
        money += chests;
        EXPECT_EQ(won["money"], money);
    }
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

// Every level of the range is won within five attempts, the bonus levels
// of the range played on the way. Without videos the bot claims no vent
// treasure, so the money is the levels' and the fruit's alone.
TEST_P(AutoplayTest, WinsEveryLevelWithinFiveAttemptsAndPrintsOneLinePerAttempt) {
    const PlayCase c = GetParam();
    ExpectWonWithin(Play("--levels " + std::to_string(c.from) + "-" + std::to_string(c.to) + " --attempts 5 --seed " +
                         std::to_string(c.seed) + " --ads none"),
                    c.from, c.to, 5);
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

struct PersonCase {
    int seed;
    const char* size;
};

void PrintTo(const PersonCase& c, std::ostream* out) { *out << "seed " << c.seed << ", " << c.size; }

class PersonBotTest : public ::testing::TestWithParam<PersonCase> {};

// The bot with only a person's eyes, reactions and memory wins the first
// levels within three attempts, on its JSON lines of the same form; what it
// sees depends on the window's shape.
TEST_P(PersonBotTest, WinsTheFirstLevelsWithinThreeAttempts) {
    const PersonCase c = GetParam();
    ExpectWonWithin(Play("--bot person --levels 1-3 --attempts 3 --seed " + std::to_string(c.seed) + " --size " +
                         c.size),
                    1, 3, 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, PersonBotTest,
                         ::testing::Values(PersonCase{1, "540x960"}, PersonCase{2, "500x960"},
                                           PersonCase{3, "960x540"}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Size" + info.param.size;
                         });

class PersonBodyLevelTest : public ::testing::TestWithParam<int> {};

// A level that starts with a body lying is won with attempts to spare of
// the five it is given: the body swept first, the lights put to use from
// level 50 on.
TEST_P(PersonBodyLevelTest, IsWonWithinThreeAttempts) {
    const int level = GetParam();
    const std::string range = std::to_string(level) + "-" + std::to_string(level);
    ExpectWonWithin(Play("--bot person --levels " + range + " --attempts 3 --seed 1"), level, level, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, PersonBodyLevelTest, ::testing::Values(50, 74),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// --bot picks who plays under --autoplay, and only there.
TEST(AutoplayBotOption, WithoutAutoplayOrWithAnUnknownBotIsAUsageError) {
    for (const char* arguments : {"--bot person", "--bot expert", "--autoplay --bot robot",
                                  "--autoplay --bot"}) {
        SCOPED_TRACE(arguments);
        const Outcome run = Launch(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.empty());
    }
}

}  // namespace
