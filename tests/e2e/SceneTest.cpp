#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// The game itself, headless and verbose, with a fresh profile; standard error only.
Outcome Launch(const std::string& arguments) {
    char folder[] = "/tmp/stowaway-scene-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string command = std::string(STOWAWAY_EXECUTABLE) +
                                " --headless --mute --verbose --seconds 8 --profile " + folder + " " + arguments +
                                " 2>&1 >/dev/null";
    Outcome run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.errors += buffer.data();
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove_all(folder);
    return run;
}

Outcome Open(const std::string& scene) { return Launch("--scene '" + scene + "'"); }

struct SceneCase {
    const char* scene;
    int exitCode;
    const char* says;  // a line standard error must hold
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }

class SceneTest : public ::testing::TestWithParam<SceneCase> {};

// Any scene may be asked for by name: one the game's flow leads to is reached
// through the boot, which builds what it stands on; a name that is no scene is
// refused. None crashes.
TEST_P(SceneTest, OpensOrIsRefusedWithoutCrashing) {
    const SceneCase c = GetParam();
    const Outcome run = Open(c.scene);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SceneTest,
    ::testing::Values(SceneCase{"Level_45", 0, "jump to Level_45"}, SceneCase{"Level_1", 0, "next scene: Level_1"},
                      SceneCase{"Level_90", 0, "jump to Level_90"}, SceneCase{"Bonus", 0, "jump to Bonus"},
                      SceneCase{"EjectScene", 0, "jump to EjectScene"},
                      SceneCase{"ReportScene", 0, "jump to ReportScene"}, SceneCase{"Boot", 0, "next scene: Level_1"},
                      SceneCase{"Splash", 0, "next scene: Level_1"}, SceneCase{"Gallery", 0, ""},
                      SceneCase{"GalleryIcons", 0, ""}, SceneCase{"LevelView_1", 0, ""},
                      SceneCase{"LevelView_90", 0, ""}, SceneCase{"RenderTest", 0, ""},
                      SceneCase{"Shop", 0, "jump to Shop"}, SceneCase{"ShopPets", 0, "jump to ShopPets"},
                      SceneCase{"Upgrade", 0, "jump to Upgrade"},
                      SceneCase{"Level_0", 2, "no scene named \"Level_0\""},
                      SceneCase{"Level_91", 2, "no scene named \"Level_91\""},
                      SceneCase{"Level_045", 2, "no scene named \"Level_045\""},
                      SceneCase{"Nowhere", 2, "no scene named \"Nowhere\""}),
    [](const auto& info) {
        std::string name;
        for (const char ch : std::string(info.param.scene))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

struct LevelCase {
    int level;
    const char* opens;
};

class LevelJumpTest : public ::testing::TestWithParam<LevelCase> {};

// A level asked for is reached as the game's flow reaches it: on a fresh
// profile the bonus level comes first before a multiple of eight.
TEST_P(LevelJumpTest, OpensTheLevelOrTheBonusDueBeforeIt) {
    const Outcome run = Launch("--level " + std::to_string(GetParam().level));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find(std::string("next scene: ") + GetParam().opens), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelJumpTest,
                         ::testing::Values(LevelCase{8, "Bonus"}, LevelCase{9, "Level_9"}, LevelCase{16, "Bonus"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
