/*
 * Turns the command line into one outcome: a parse error prints to stderr and exits with 2, help
 * and version print to stdout and exit with 0, otherwise the report or the game supplies the exit
 * code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/BalanceReport.h"
#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    app::CommandLine options;
    const std::string error = options.Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!error.empty()) {
        std::fprintf(stderr, "stowaway: %s\n%s", error.c_str(), app::CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("stowaway %s\n", STOWAWAY_VERSION);
        return 0;
    }
    if (options.report) return app::BalanceReport(options).Run();
    return app::Game(options).Run();
}
