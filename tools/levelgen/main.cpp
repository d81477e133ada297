// Writes data/levels/level_NN.json for the hunt levels from one base seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/data/DataFiles.h"
#include "content/levels/CrewTimeline.h"
#include "content/levels/LevelFiles.h"
#include "content/levels/LevelGenerator.h"
#include "content/ship/ShipData.h"
#include "game/core/Constant.h"

namespace {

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
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--seed") {
            seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--levels") {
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
    std::filesystem::create_directories(out);
    const content::LevelGenerator generator(*ship);
    int failures = 0;
    for (int n = from; n <= to; ++n) {
        const auto level = generator.Generate(n, content::LevelGenerator::LevelSeed(seed, n));
        if (!level) {
            std::fprintf(stderr, "levelgen: level %d: no layout fits\n", n);
            ++failures;
            continue;
        }
        const auto path = content::LevelPath(n, out);
        if (!content::WriteText(path, content::LevelText(*level))) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
            return 1;
        }
        const content::CrewTimeline timeline(*level, content::LevelGenerator::EstimateLegLengths(*ship, *level));
        std::printf("level %2d: %zu rooms, %d crew, %zu stations, %zu bodies, switch %s, 100%% at %.1f s\n", n,
                    level->listRoom.size(), level->numCrewmate, level->stations.size(), level->bodies.size(),
                    level->hasLightOff ? "on" : "off", timeline.TimeToFull().value_or(-1.0f));
    }
    return failures ? 1 : 0;
}
