#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "SmallDisk.h"
#include "engine/services/PrefStore.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;
using Problem = PrefStore::SaveProblem;

constexpr uintmax_t DISK_SIZE = 2 * 1024 * 1024;

int CountWarnings(const std::string& log) {
    int count = 0;
    for (size_t at = log.find("warning: "); at != std::string::npos; at = log.find("warning: ", at + 1)) ++count;
    return count;
}

// Runs `act` in a child process, which ends when act calls its argument,
// without closing anything, as if it were killed there.
void InAKilledProcess(const std::function<void(const std::function<void()>&)>& act) {
    const pid_t child = fork();
    if (child == 0) act([] { std::_Exit(0); });
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
}

class UnwritableSaveTest : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.Unavailable().empty()) GTEST_SKIP() << "needs a small disk of its own: " << disk.Unavailable();
        folder = (disk.Path() / "profile").string();
    }
    // The saved progress every case starts from.
    void SaveProgress(bool killed) {
        const auto save = [this](const std::function<void()>& end) {
            auto store = PrefStore::Open(folder);
            store->SetInt("Level", 13);
            store->SetInt("Money", 500);
            store->Flush();
            end();
        };
        if (killed)
            InAKilledProcess(save);
        else
            save([] {});
    }
    std::unique_ptr<PrefStore> OpenCountingWarnings(int& warnings) {
        testing::internal::CaptureStderr();
        auto store = PrefStore::Open(folder);
        warnings = CountWarnings(testing::internal::GetCapturedStderr());
        return store;
    }

    SmallDisk disk{DISK_SIZE};
    std::string folder;
};

// On a read-only disk the save is still read, with its journal when a kill
// left one beside it; saving starts again once the disk can be written.
TEST_F(UnwritableSaveTest, AReadOnlySaveIsReadAndWrittenOnceItCanBe) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a killed game" : "closed cleanly");
        fs::remove_all(folder);
        SaveProgress(killed);
        ASSERT_EQ(fs::exists(folder + "/prefs.db-wal"), killed);
        ASSERT_TRUE(disk.SetReadOnly(true));

        int warnings = 0;
        auto store = OpenCountingWarnings(warnings);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(store->Problem(), Problem::ReadOnly);
        EXPECT_EQ(store->GetInt("Level"), 13);
        EXPECT_EQ(store->GetInt("Money"), 500);
        store->SetInt("Money", 900);
        testing::internal::CaptureStderr();
        store->Flush();
        store->Flush();
        EXPECT_EQ(CountWarnings(testing::internal::GetCapturedStderr()), 0);

        ASSERT_TRUE(disk.SetReadOnly(false));
        store->Flush();
        EXPECT_EQ(store->Problem(), Problem::None);
        store.reset();
        store = PrefStore::Open(folder);
        EXPECT_EQ(store->GetInt("Money"), 900);
        EXPECT_EQ(store->GetInt("Level"), 13);
    }
}

// With too little room left, a flush keeps everything in memory and waits;
// once there is room, the next one saves it all.
TEST_F(UnwritableSaveTest, ANearlyFullDiskDelaysSavingAndLosesNothing) {
    SaveProgress(false);
    auto store = PrefStore::Open(folder);
    disk.Fill(100 * 1024);
    store->SetString("ListHats", std::string(20000, 'h'));
    store->SetInt("Money", 900);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 20; ++i) store->Flush();
    EXPECT_EQ(CountWarnings(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(store->Problem(), Problem::DiskFull);
    EXPECT_EQ(store->GetInt("Money"), 900);
    EXPECT_GE(disk.Free(), 50u * 1024u) << "the journal grew into the last free space";

    disk.Unfill();
    store->Flush();
    EXPECT_EQ(store->Problem(), Problem::None);
    store.reset();
    store = PrefStore::Open(folder);
    EXPECT_EQ(store->GetInt("Money"), 900);
    EXPECT_EQ(store->GetString("ListHats").size(), 20000u);
}

// The close is the last chance: it writes even into the space flushes leave
// free; with none at all, the last save stays whole.
TEST_F(UnwritableSaveTest, TheCloseUsesTheLastSpaceAndANoRoomAtAllKeepsTheLastSave) {
    struct Case {
        const char* name;
        uintmax_t leave;
        int money;  // after the close
    };
    for (const Case& c : {Case{"little room", 150 * 1024, 900}, Case{"no room", 0, 500}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        SaveProgress(false);
        auto store = PrefStore::Open(folder);
        disk.Fill(c.leave);
        store->SetInt("Money", 900);
        store->SetString("ListSkins", std::string(4000, 's'));
        testing::internal::CaptureStderr();
        store->Flush();
        EXPECT_EQ(store->Problem(), Problem::DiskFull);
        store.reset();
        testing::internal::GetCapturedStderr();
        disk.Unfill();

        int warnings = 0;
        store = OpenCountingWarnings(warnings);
        EXPECT_EQ(warnings, 0) << "the file was damaged";
        EXPECT_EQ(store->GetInt("Level"), 13);
        EXPECT_EQ(store->GetInt("Money"), c.money);
    }
}

// A disk already full when the game starts: the save is read, and written
// once there is room.
TEST_F(UnwritableSaveTest, ASaveOnADiskFullAtTheStartIsRead) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a killed game" : "closed cleanly");
        fs::remove_all(folder);
        SaveProgress(killed);
        disk.Fill(0);
        testing::internal::CaptureStderr();
        auto store = PrefStore::Open(folder);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(store->GetInt("Level"), 13);
        EXPECT_EQ(store->GetInt("Money"), 500);
        store->SetInt("Money", 900);
        testing::internal::CaptureStderr();
        store->Flush();
        testing::internal::GetCapturedStderr();
        EXPECT_NE(store->Problem(), Problem::None);

        disk.Unfill();
        store->Flush();
        EXPECT_EQ(store->Problem(), Problem::None);
        store.reset();
        EXPECT_EQ(PrefStore::Open(folder)->GetInt("Money"), 900);
    }
}

}  // namespace
