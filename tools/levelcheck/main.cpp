// Checks data/levels/level_NN.json against the ship: prints what is wrong
// and exits non-zero when any level fails.
#include <cstdio>
#include <string>

#include "content/levels/LevelChecker.h"
#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"
#include "game/core/Constant.h"

// Exits with 2 for wrong arguments, 1 when the ship cannot be read or a level fails, and 0
// otherwise.
int main(int argc, char** argv) {
    int from = 1, to = game::Constant::MAX_LEVEL;
    if (argc == 3 && std::string(argv[1]) == "--levels") {
        // "3-7" fills both ends; "5" fills only the first, so both are then set to 5.
        if (std::sscanf(argv[2], "%d-%d", &from, &to) != 2) from = to = std::atoi(argv[2]);
    } else if (argc != 1) {
        std::fputs("usage: levelcheck [--levels A-B]\n", stderr);
        return 2;
    }
    const auto ship = content::ShipData::Load();
    if (!ship) {
        std::fputs("levelcheck: cannot read the ship\n", stderr);
        return 1;
    }
    const content::LevelChecker checker(*ship);
    int failed = 0;
    for (int n = from; n <= to; ++n) {
        const auto level = content::LevelData::Load(n);
        if (!level) {
            std::printf("level %2d: cannot be read\n", n);
            // An unreadable level counts as failed, and the loop goes on so that one run reports
            // on every level in the range.
            ++failed;
            continue;
        }
        const auto issues = checker.Check(*level);
        if (issues.empty()) {
            // The Last calls describe the latest Check, so they are read before the next level is
            // checked. A time that was never reached prints as -1.0.
            std::printf("level %2d: ok, 100%% after %.1f s", n, checker.LastTimeToFull().value_or(-1.0f));
            for (const auto& body : checker.LastBodies())
                std::printf(", a body seen after %.1f s (fair from %.1f s)", body.seen.value_or(-1.0f), body.fair);
            if (const auto& careless = checker.LastCareless())
                std::printf(", a careless player %s after %.1f s (%d killed)", careless->won ? "wins" : "loses",
                            careless->time, careless->kills);
            std::printf("\n");
            continue;
        }
        ++failed;
        for (const std::string& issue : issues) std::printf("level %2d: %s\n", n, issue.c_str());
    }
    // Both ends are included: 3 to 7 makes 5 levels.
    std::printf("%d of %d levels fail\n", failed, to - from + 1);
    return failed ? 1 : 0;
}
