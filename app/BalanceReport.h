#pragma once
#include "app/CommandLine.h"

namespace app {

// --report: plays every level of --levels (all 90 by default) with the
// expert bot on five seeds from --seed, with a careless player (kills the
// nearest, never looks) and with nobody (the crew left to its tasks), each
// run a headless copy of this program on a fresh profile, as many at once
// as there are cores; then prints a table per level on standard output.
class BalanceReport {
public:
    static constexpr int SEEDS = 5;
    static constexpr int ATTEMPTS = 5;

    explicit BalanceReport(const CommandLine& options) : options(options) {}
    int Run();

private:
    const CommandLine& options;
};

}  // namespace app
