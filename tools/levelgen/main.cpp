// Writes data/levels/level_NN.json for the hunt levels from one base seed.
// A level the level check refuses is drawn again from the next seed; the
// file keeps the seed that passed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>
#include <string>

#include "content/data/DataFiles.h"
#include "content/levels/CrewTimeline.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelCurve.h"
#include "content/levels/LevelFiles.h"
#include "content/levels/LevelGenerator.h"
#include "content/ship/ShipData.h"
#include "game/core/Constant.h"

namespace {

// Caps the draws for one level so that a level which cannot pass ends as a failure instead of
// looping forever.
constexpr uint32_t MAX_SEEDS_PER_LEVEL = 20;

// The level from the first seed after `seed` that the check passes and that
// has the body its curve asks for.
std::optional<content::LevelData> FairLevel(const content::LevelGenerator& generator,
                                            const content::LevelChecker& checker, int n, uint32_t seed) {
    const bool wantsBody = content::LevelCurve::For(n).body;
    for (uint32_t k = 0; k < MAX_SEEDS_PER_LEVEL; ++k) {
        // k starts at 0, so the base seed itself is the first try. With seed 5 and level 3 the
        // tries are LevelSeed(5, 3), LevelSeed(6, 3) and so on up to LevelSeed(24, 3).
        const auto level = generator.Generate(n, content::LevelGenerator::LevelSeed(seed + k, n));
        // A draw that yields no level uses up one of the tries and prints nothing.
        if (!level) continue;
        std::vector<std::string> issues = checker.Check(*level);
        // A missing body counts as an issue like those from the checker, so the draw is refused
        // and the reason is printed with the rest.
        if (wantsBody && level->bodies.empty()) issues.push_back("no fair spot for the body");
        if (issues.empty()) return level;
        for (const std::string& issue : issues)
            std::fprintf(stderr, "levelgen: level %d, seed %u: %s\n", n, level->seed, issue.c_str());
    }
    return std::nullopt;
}

int Usage() {
    std::fputs("usage: levelgen [--seed N] [--levels A-B] [--out DIR]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = content::LevelGenerator::DEFAULT_SEED;
    int from = 1, to = game::Constant::MAX_LEVEL;
    std::filesystem::path out = content::DataDir() / "levels";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option needs a value, so a lone last argument ends here whatever it is.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--seed") {
            seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--levels") {
            // Both ends must be given: "3-7" sets 3 and 7, while "5" fills only one number and is
            // refused. A single level is written "5-5".
            if (std::sscanf(value.c_str(), "%d-%d", &from, &to) != 2) return Usage();
        } else if (arg == "--out") {
            out = value;
        } else {
            return Usage();
        }
    }
    const auto ship = content::ShipData::Load();
    if (!ship) {
        std::fprintf(stderr, "levelgen: cannot read %s\n", (content::DataDir() / "ship.json").c_str());
        return 1;
    }
    // Comes after the ship data has loaded, so a failed load leaves no new directory behind.
    std::filesystem::create_directories(out);
    const content::LevelGenerator generator(*ship);
    const content::LevelChecker checker(*ship);
    int failures = 0;
    for (int n = from; n <= to; ++n) {
        const auto level = FairLevel(generator, checker, n, seed);
        if (!level) {
            std::fprintf(stderr, "levelgen: level %d: no seed gives a level that passes the check\n", n);
            // The run goes on to the next level, and the count turns the exit code to 1 at the
            // end. Nothing is written for this level, so a file from an earlier run stays as it
            // was.
            ++failures;
            continue;
        }
        const auto path = content::LevelPath(n, out);
        if (!content::WriteText(path, content::LevelText(*level))) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
            return 1;
        }
        // Built only for the report line below; the level file is already written by now.
        const content::CrewTimeline timeline(*level, content::LevelGenerator::EstimateLegLengths(*ship, *level));
        // A time of -1.0 s means the timeline gave no time to full.
        std::printf("level %2d: %zu rooms, %d crew, %zu stations, %zu bodies, switch %s, 100%% at %.1f s\n", n,
                    level->listRoom.size(), level->numCrewmate, level->stations.size(), level->bodies.size(),
                    level->hasLightOff ? "on" : "off", timeline.TimeToFull().value_or(-1.0f));
    }
    return failures ? 1 : 0;
}
