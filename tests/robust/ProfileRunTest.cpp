#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SmallDisk.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ProfileLock.h"

namespace {
namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// The game, headless and verbose, for a few seconds on the profile given;
// standard error only.
Outcome Launch(const std::string& profile) {
    const std::string command = std::string(STOWAWAY_EXECUTABLE) +
                                " --headless --mute --verbose --seconds 8 --profile '" + profile + "' 2>&1 >/dev/null";
    Outcome run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.errors += buffer.data();
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void SaveLevel13(const std::string& profile) {
    auto store = engine::PrefStore::Open(profile);
    store->SetInt("Level", 13);
    store->SetInt("Money", 500);
}

// A profile on a read-only disk is played from where it stands, and the
// player is told once that progress cannot be saved.
TEST(ProfileRun, AReadOnlyProfileIsPlayedFromItsSavedLevel) {
    SmallDisk disk(2 * 1024 * 1024);
    if (!disk.Unavailable().empty()) GTEST_SKIP() << "needs a small disk of its own: " << disk.Unavailable();
    const std::string profile = (disk.Path() / "profile").string();
    SaveLevel13(profile);
    ASSERT_TRUE(disk.SetReadOnly(true));

    const Outcome run = Launch(profile);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("next scene: Level_13"), std::string::npos) << run.errors;
    EXPECT_EQ(Count(run.errors, "cannot save to"), 1) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
}

// A second copy of the game on a profile in use plays from the saved level
// and leaves the save exactly as the first copy has it.
TEST(ProfileRun, ASecondCopyOnAProfileInUsePlaysButLeavesTheSaveAlone) {
    std::string profile = testing::TempDir() + "inuse-XXXXXX";
    ASSERT_NE(mkdtemp(profile.data()), nullptr);
    SaveLevel13(profile);
    const std::string before = Bytes(fs::path(profile) / "prefs.db");
    {
        const engine::ProfileLock first((fs::path(profile) / "prefs.lock").string());
        ASSERT_EQ(first.state(), engine::ProfileLock::State::Held);
        const Outcome run = Launch(profile);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.errors.find("next scene: Level_13"), std::string::npos) << run.errors;
        EXPECT_EQ(Count(run.errors, "another copy of the game is using this profile"), 1) << run.errors;
    }
    EXPECT_EQ(Bytes(fs::path(profile) / "prefs.db"), before);
    const fs::path journal = fs::path(profile) / "prefs.db-wal";
    EXPECT_TRUE(!fs::exists(journal) || fs::file_size(journal) == 0);
    fs::remove_all(profile);
}

}  // namespace
