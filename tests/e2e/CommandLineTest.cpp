#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Refusal {
    int exitCode = -1;
    std::string errors;
};

// The game with the arguments given; standard error only.
Refusal Launch(const std::string& arguments) {
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " --headless --mute --profile /nonexistent/profile " +
                                arguments + " 2>&1 >/dev/null";
    Refusal run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.errors += buffer.data();
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// A number out of range is refused with the usage and exit code 2 before
// anything runs, not cut down, wrapped or taken as no frames at all.
TEST(CommandLine, RefusesNumbersOutOfRangeWithTheUsage) {
    const char* refused[] = {
        "--seconds inf",        "--seconds nan",     "--seconds 1e9",      "--seconds -1",
        "--seconds 1000001",    "--frames -1",       "--frames 60000001",  "--frames 99999999999",
        "--frames 1e3",         "--size 0x960",      "--size 540x100000",  "--size 99999999999x960",
        "--level 0",            "--level 91",        "--level -1",         "--level 4294967297",
        "--autoplay --levels 0-5", "--autoplay --levels 5-91", "--autoplay --levels 9-3",
        "--autoplay --attempts 0", "--autoplay --attempts 1001", "--autoplay --attempts -5",
        "--seed -1",            "--seed 4294967296", "--seed 1.5",         "--seed ''",
    };
    for (const char* arguments : refused) {
        const Refusal run = Launch(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.errors;
        EXPECT_NE(run.errors.find("usage: stowaway"), std::string::npos) << arguments << "\n" << run.errors;
    }
}

}  // namespace
