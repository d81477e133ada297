/*
 * Makes a list of runs, one per level, seed and bot, plays them as child processes from a pool of
 * threads, and folds the JSON lines they print into one table row per level. Each worker writes
 * only to the job it drew, and the table is made after every thread has joined, so the results
 * themselves need no lock. Rows come out in level order whatever order the runs ended in.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/services/ChildProcess.h"
#include "engine/services/ExecutablePath.h"
#include "engine/services/Json.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One headless run of one level by one player on one seed.
struct Job {
    int level = 0;
    unsigned seed = 0;
    CommandLine::Bot bot = CommandLine::Bot::Expert;
    // Filled by the run: its attempts' results, first to last.
    std::vector<std::string> results;
    // Runs parallel to `results`: the same index is the same attempt, so the two must grow
    // together.
    std::vector<float> seconds;
    bool failed = false;
};

// These must stay the words CommandLine::Parse takes after --bot, since Play hands them to the
// child.
const char* BotName(CommandLine::Bot bot) {
    switch (bot) {
        case CommandLine::Bot::Expert: return "expert";
        case CommandLine::Bot::Person: return "person";
        case CommandLine::Bot::Careless: return "careless";
        case CommandLine::Bot::Idle: return "idle";
    }
    return "expert";
}

// The profile folder is named by level, seed and bot, which together differ for every job of a
// report, so runs going on side by side do not share a profile.
void Play(Job& job, const std::string& program) {
    std::error_code error;
    const fs::path profile = fs::temp_directory_path(error) / ("stowaway-report-" + std::to_string(job.level) + "-" +
                                                              std::to_string(job.seed) + "-" + BotName(job.bot));
    // Leftovers of an earlier report would give the run a used profile. With the error code passed
    // in, a folder that is not there throws nothing.
    fs::remove_all(profile, error);
    const std::string levels = std::to_string(job.level) + "-" + std::to_string(job.level);
    // Nobody plays in an idle run, and Run reads only its first result, so one attempt is enough.
    const int attempts = job.bot == CommandLine::Bot::Idle ? 1 : BalanceReport::ATTEMPTS;
    const auto run = engine::ChildProcess::Run(
        program, {"--headless", "--mute", "--autoplay", "--bot", BotName(job.bot), "--levels", levels, "--attempts",
                  std::to_string(attempts), "--seed", std::to_string(job.seed), "--profile", profile.string()});
    fs::remove_all(profile, error);
    // A failed run still has its lines read below, so a row can show wins and the failure mark
    // together.
    job.failed = !run.started || run.exitCode != 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const auto parsed = engine::OrderedJson::parse(line, nullptr, /*allow_exceptions=*/false);
        // Lines that are not JSON parse to a discarded value, which is no object, and are passed
        // over. The bonus test matters: BonusAutoplay prints its line with the next hunt level's
        // number and the result "win", which would otherwise count as a win of that level.
        if (!parsed.is_object() || parsed.value("bonus", false) || parsed.value("level", 0) != job.level) continue;
        job.results.push_back(parsed.value("result", std::string()));
        job.seconds.push_back(parsed.value("seconds", 0.0f));
    }
}

struct Row {
    int level = 0;
    int crew = 0;
    int rooms = 0;
    int wins = 0;           // seeds the expert won within ATTEMPTS
    float attempts = 0.0f;  // mean attempts of those wins
    float seconds = 0.0f;   // mean seconds of the winning attempts
    float crewDone = 0.0f;  // the untouched crew's time, mean over the seeds
    float foundAt = 0.0f;   // or, where a body lies from the start, when the crew found it
    int carelessWins = 0;   // seeds the careless player won
    bool failed = false;
};

// Returns a string of its own, so one printf can take several; the temporaries live until that
// call is over.
std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

int BalanceReport::Run() {
    const std::string program = engine::ExecutablePath::Folder() + "/stowaway";
    // A `levelsFrom` of zero means --levels was not given, as Parse accepts nothing below 1.
    const int from = options.levelsFrom ? options.levelsFrom : 1, to = options.levelsFrom ? options.levelsTo : 90;
    // Seeds run on from here: --seed 7 plays 7 to 11.
    const unsigned firstSeed = options.seed.value_or(1);
    std::vector<Job> jobs;
    for (int level = from; level <= to; ++level)
        for (unsigned s = 0; s < SEEDS; ++s)
            for (CommandLine::Bot bot : {CommandLine::Bot::Expert, CommandLine::Bot::Careless, CommandLine::Bot::Idle})
                jobs.push_back({level, firstSeed + s, bot, {}, {}, false});

    // Every core plays; standard error shows how far it has got.
    std::atomic<size_t> next = 0, finished = 0;
    std::mutex progress;
    auto worker = [&] {
        // Each index is handed out once, and a thread ends when it draws one past the last job.
        for (size_t i; (i = next++) < jobs.size();) {
            Play(jobs[i], program);
            // Counting and printing under one lock keeps the shown number from going backwards.
            const std::lock_guard lock(progress);
            const size_t done = ++finished;
            // Writes only when the whole percentage changes: of 1350 runs the 13th still gives 0
            // and the 14th gives 1.
            if (done * 100 / jobs.size() != (done - 1) * 100 / jobs.size())
                std::fprintf(stderr, "\rreport: %zu of %zu runs", done, jobs.size());
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, and without a thread no job would be
    // played.
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& t : threads) t = std::thread(worker);
    for (auto& t : threads) t.join();
    std::fputs("\n", stderr);

    std::printf("| level | crew | rooms | bot wins | attempts | seconds to win | crew done (s) | careless wins |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int unfair = 0, trivial = 0;
    for (int level = from; level <= to; ++level) {
        Row row{level};
        if (const auto data = content::LevelData::Load(level)) {
            row.crew = data->numCrewmate;
            row.rooms = static_cast<int>(data->listRoom.size());
        }
        int timed = 0, found = 0;
        for (const Job& job : jobs) {
            if (job.level != level) continue;
            row.failed |= job.failed;
            // The first win decides the row: for results "lose_tasks", "win" the offset is 1,
            // which makes 2 attempts and takes `seconds[1]`.
            const auto win = std::find(job.results.begin(), job.results.end(), "win");
            const bool won = win != job.results.end();
            if (job.bot == CommandLine::Bot::Expert && won) {
                ++row.wins;
                row.attempts += static_cast<float>(win - job.results.begin() + 1);
                row.seconds += job.seconds[static_cast<size_t>(win - job.results.begin())];
            } else if (job.bot == CommandLine::Bot::Careless && won) {
                ++row.carelessWins;
            } else if (job.bot == CommandLine::Bot::Idle && !job.results.empty()) {
                // Any other end of an idle run is counted as a found body. The two sums have
                // counts of their own, so each mean covers only its own seeds.
                const bool byTasks = job.results[0] == "lose_tasks";
                (byTasks ? row.crewDone : row.foundAt) += job.seconds[0];
                ++(byTasks ? timed : found);
            }
        }
        if (row.wins) {
            row.attempts /= static_cast<float>(row.wins);
            row.seconds /= static_cast<float>(row.wins);
        }
        if (timed) row.crewDone /= static_cast<float>(timed);
        if (found) row.foundAt /= static_cast<float>(found);
        // When some seeds end by the tasks and others by a body, only the tasks' time is shown.
        const std::string crewTime = timed   ? Fixed(row.crewDone)
                                     : found ? "found body at " + Fixed(row.foundAt)
                                             : std::string("-");
        // Also counts a level whose expert runs all failed, since it has no wins either.
        unfair += row.wins == 0;
        trivial += row.carelessWins > 0 && level > 30;
        std::printf("| %d | %d | %d | %d/%d | %s | %s | %s | %d/%d%s |\n", level, row.crew, row.rooms, row.wins, SEEDS,
                    row.wins ? Fixed(row.attempts).c_str() : "-", row.wins ? Fixed(row.seconds).c_str() : "-",
                    crewTime.c_str(), row.carelessWins, SEEDS,
                    row.failed ? " (a run failed)" : "");
    }
    std::printf("\nlevels the bot never won: %d; levels past 30 a careless player won: %d\n", unfair, trivial);
    return 0;
}

}  // namespace app
