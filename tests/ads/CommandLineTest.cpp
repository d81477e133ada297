/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * output, its open descriptors and the database it leaves. Short option checks go through a shell,
 * which collects the output. The autoplayed run is spawned directly, so that its process id is
 * known and its descriptors can be listed under /proc while it plays.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the command could not be started or was ended by a signal.
    int exitCode = -1;
    std::string output;  // standard output and error
};

Outcome Shell(const std::string& arguments) {
    Outcome run;
    // The arguments reach the shell as they are, so a caller must quote anything the shell would
    // interpret.
    if (FILE* out = popen((std::string(STOWAWAY_EXECUTABLE) + " " + arguments + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.output += buffer.data();
        // pclose waits for the command and returns a wait status, which holds an exit code only
        // after a normal exit.
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

TEST(CommandLineTest, TheAdsOptionTakesReadyNoneOrFlakyAndTheUsageSaysSo) {
    const Outcome bad = Shell("--ads sometimes --headless --frames 1");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--ads wants ready, none or flaky"), std::string::npos) << bad.output;
    const Outcome help = Shell("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("[--ads ready|none|flaky]"), std::string::npos) << help.output;
}

// The real game, headless, watched from outside: its open descriptors while
// it plays, and the analytics file it leaves in a fresh profile.
TEST(CommandLineTest, AnAutoplayedRunOpensNoSocketAndLeavesItsLevelEventsInTheProfile) {
    char folder[] = "/tmp/stowaway-ads-run-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable array and must run before
    // the name is copied into the arguments.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string executable = STOWAWAY_EXECUTABLE;
    std::vector<std::string> args{executable, "--headless", "--autoplay", "--mute", "--levels", "1-2",
                                  "--seed",   "1",          "--ads",      "flaky",  "--profile", folder};
    std::vector<char*> argv;
    // These pointers refer to the strings in args, which must stay unchanged until the process has
    // been spawned.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    std::set<std::string> sockets;
    const fs::path descriptors = "/proc/" + std::to_string(child) + "/fd";
    int status = 0;
    // With WNOHANG the result is 0 while the child runs. The call that ends the loop also collects
    // the child and fills in status.
    while (waitpid(child, &status, WNOHANG) == 0) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(descriptors, error)) {
            // A descriptor may close between the listing and this read; the path is then empty and
            // matches nothing.
            const std::string target = fs::read_symlink(entry.path(), error).string();
            if (target.rfind("socket:", 0) == 0) sockets.insert(target);
        }
        usleep(200);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(sockets.empty()) << ::testing::PrintToString(sockets);

    std::vector<std::string> events;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    const std::string file = std::string(folder) + "/analytics.db";
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Each row becomes one text such as Level_Win {"Level":"1"}, in the order of the ids. If the
    // query cannot be prepared, the list stays empty and the check after the clean-up fails.
    if (sqlite3_prepare_v2(db, "SELECT name || ' ' || params FROM events WHERE name LIKE 'Level_%' ORDER BY id", -1,
                           &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            events.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // The rows are already copied, so the folder can go before the checks, and a failed one leaves
    // nothing behind.
    fs::remove_all(folder);
    // Each level ends in a win, after any losses.
    ASSERT_FALSE(events.empty());
    std::vector<std::string> wins;
    // The number of losses is left open, but the wins must be exactly level 1 and then level 2.
    for (const std::string& event : events) {
        if (event.rfind("Level_Win", 0) == 0)
            wins.push_back(event);
        else
            EXPECT_TRUE(event == R"(Level_Lose {"Level":"1"})" || event == R"(Level_Lose {"Level":"2"})") << event;
    }
    EXPECT_EQ(wins, (std::vector<std::string>{R"(Level_Win {"Level":"1"})", R"(Level_Win {"Level":"2"})"}));
}

}  // namespace
