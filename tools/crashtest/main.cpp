// Kills the autoplaying game with SIGKILL at random moments and checks the
// save after each kill: SQLite's integrity check passes, the saved money and
// level never go backwards, and every result the bot printed before the kill
// is in the save. Once the bot has won the last level, a fresh profile
// starts a new round.
#include <cstdlib>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "SavedProgress.h"
#include "game/core/Constant.h"

namespace {
namespace fs = std::filesystem;

int Usage() {
    std::fputs("usage: crashtest --game PATH [--seconds S] [--kills N] [--seed N]\n", stderr);
    return 2;
}

struct Tally {
    int runs = 0;
    int kills = 0;
    int wins = 0;
    int rounds = 1;
    int failures = 0;
};

// Checks one run's save against the last one and against what it printed.
void Check(const GameRun& run, bool killed, const fs::path& profile, SavedProgress& last, Tally& tally) {
    const auto fail = [&](const std::string& what) {
        ++tally.failures;
        std::fprintf(stderr, "crashtest: run %d: %s (profile %s)\n", tally.runs, what.c_str(), profile.c_str());
        for (const std::string& line : run.Lines()) std::fprintf(stderr, "crashtest:   printed %s\n", line.c_str());
    };
    if (!killed && run.Status() != 0)
        fail("the game ended by itself with status " + std::to_string(run.Status()) + ", see " +
             (profile / "errors.txt").string());
    SavedProgress saved;
    if (const fs::path file = profile / "prefs.db"; fs::exists(file)) {
        std::string error;
        const auto read = SavedProgress::Read(file.string(), error);
        if (!read) return fail("the save cannot be opened: " + error);
        saved = *read;
        if (saved.integrity != "ok") fail("integrity check: " + saved.integrity);
    }
    if (saved.money < last.money)
        fail("money went back from " + std::to_string(last.money) + " to " + std::to_string(saved.money));
    if (saved.level < last.level)
        fail("the level went back from " + std::to_string(last.level) + " to " + std::to_string(saved.level));
    for (const std::string& line : run.Lines()) {
        const auto result = nlohmann::json::parse(line, nullptr, false);
        if (!result.is_object() || !result.contains("level") || !result.contains("money")) {
            fail("a line that is no result: " + line);
            continue;
        }
        const int level = result.value("level", 0), money = result.value("money", 0);
        const std::string outcome = result.value("result", "");
        if (outcome == "error") fail("level " + std::to_string(level) + " gave an error");
        if (saved.money < money) fail("printed money " + std::to_string(money) + " is not in the save");
        // A bonus level's win pays money and leaves the level where it was.
        if (outcome == "win" && !result.value("bonus", false)) {
            ++tally.wins;
            if (saved.level <= level) fail("the win of level " + std::to_string(level) + " is not in the save");
        }
    }
    last = saved;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    double seconds = 60.0;
    long maxKills = 0;
    unsigned seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--game")
            game = value;
        else if (arg == "--seconds")
            seconds = std::atof(value.c_str());
        else if (arg == "--kills")
            maxKills = std::atol(value.c_str());
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else
            return Usage();
    }
    if (game.empty() || !(seconds > 0.0)) return Usage();
    std::printf("crashtest: seed %u\n", seed);
    std::mt19937 random(seed);

    std::string pattern = (fs::temp_directory_path() / "crashtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path profile = pattern;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // Half the kills come while the game starts and saves its first
    // profile, the rest anywhere in the levels.
    std::uniform_real_distribution<double> early(0.0, 0.4), late(0.4, 2.5);
    std::bernoulli_distribution coin(0.5);

    Tally tally;
    SavedProgress last;
    while (Clock::now() < deadline && (maxKills == 0 || tally.kills < maxKills)) {
        if (last.level > game::Constant::MAX_LEVEL) {
            fs::remove_all(profile);
            fs::create_directories(profile);
            last = {};
            ++tally.rounds;
        }
        ++tally.runs;
        const std::vector<std::string> arguments = {
            "--headless", "--autoplay", "--mute", "--profile", profile.string(), "--levels",
            std::to_string(last.level) + "-" + std::to_string(game::Constant::MAX_LEVEL), "--attempts", "5", "--seed",
            std::to_string(random())};
        GameRun run(game, arguments, (profile / "errors.txt").string());
        const bool killed = run.Wait(coin(random) ? early(random) : late(random));
        if (killed) {
            run.Kill();
            ++tally.kills;
        }
        Check(run, killed, profile, last, tally);
    }
    std::printf("crashtest: %d kills in %d runs over %d round(s), %d levels won, %d failures\n", tally.kills, tally.runs,
                tally.rounds, tally.wins, tally.failures);
    if (tally.failures == 0) fs::remove_all(profile);
    return tally.failures == 0 ? 0 : 1;
}
