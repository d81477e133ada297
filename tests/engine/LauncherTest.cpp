#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

#include "DebugLines.h"
#include "engine/services/ProcessLauncher.h"
#include "engine/services/WebBrowser.h"

namespace {
namespace fs = std::filesystem;

// The launched program runs on its own: wait a little for what it leaves.
bool AppearsSoon(const fs::path& path) {
    for (int i = 0; i < 1000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(path);
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LauncherTest : public ::testing::Test {
protected:
    // ctest runs each test in its own process at once: each its own folder.
    fs::path folder = fs::path(testing::TempDir()) /
                      ("stowaway-launch-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       "-" + std::to_string(::getpid()));
    LauncherTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LauncherTest() override {
        fs::remove_all(folder);
        engine::WebBrowser::SetOpener(nullptr);
    }
};

// No shell comes between: an argument full of a shell's signs reaches the
// program as it stands, and nothing in it is run.
TEST_F(LauncherTest, AnArgumentReachesTheProgramWholeWithoutAShell) {
    const fs::path odd = folder / "a b; touch $(echo hacked) 'q' &";
    ASSERT_TRUE(engine::ProcessLauncher::Launch("touch", {odd.string()}));
    EXPECT_TRUE(AppearsSoon(odd));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(folder / "hacked"));
    EXPECT_FALSE(fs::exists("hacked"));
}

TEST_F(LauncherTest, AProgramThatIsNotThereIsNotLaunched) {
    EXPECT_EQ(engine::ProcessLauncher::Locate("no-such-program-of-stowaway"), "");
    EXPECT_FALSE(engine::ProcessLauncher::Launch("no-such-program-of-stowaway", {"x"}));
    EXPECT_FALSE(engine::ProcessLauncher::Launch((folder / "missing").string(), {}));
}

// The desktop's opener is xdg-open from PATH, given the address as its one
// argument; here a stand-in records what it was given.
TEST_F(LauncherTest, TheDesktopOpenerGivesXdgOpenTheAddressAsItsOneArgument) {
    const fs::path script = folder / "xdg-open";
    const fs::path seen = folder / "seen";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part' && mv '" << seen.string()
            << ".part' '" << seen.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string before = path ? path : "";
    setenv("PATH", (folder.string() + ":" + before).c_str(), 1);
    const std::string address = "https://example.com/page?a=1&b=two words";
    EXPECT_TRUE(engine::WebBrowser::OpenWithDesktop(address));
    setenv("PATH", before.c_str(), 1);
    ASSERT_TRUE(AppearsSoon(seen));
    EXPECT_EQ(Read(seen), "1|" + address);
}

TEST_F(LauncherTest, WithoutAnOpenerOrWhenItFailsALinkIsOneDebugLine) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing opener" : "no opener");
        if (failing) engine::WebBrowser::SetOpener([](const std::string&) { return false; });
        DebugLines lines;
        engine::WebBrowser::Open("https://example.com");
        EXPECT_EQ(lines.Text(), "[debug] web link https://example.com: no browser to open it\n");
    }
}

}  // namespace
