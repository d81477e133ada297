/*
 * Runs the real game as a child process on a damaged copy of its data and judges it by its exit
 * code, standard output and standard error. Each test starts with a temporary folder holding a
 * good copy, spoils files through Edit, Write or plain file calls, and only then calls Launch,
 * since the game reads the files from disk. Launch gives the game that folder through an
 * environment variable and returns an Outcome for the test to search. The spoilt cases are tables
 * of functions paired with the message each must produce.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/levels/LevelFiles.h"
#include "game/core/DataFolder.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An exitCode of -1 means that the command could not be started or did not exit normally. A run
// cut short by `timeout` exits with 124, so expecting 0 also catches a hang.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;
};

// A copy of the shipped data to spoil, and a fresh profile.
class BrokenDataTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so it needs a writable string, and the path is
        // taken from the pattern afterwards.
        std::string pattern = testing::TempDir() + "broken-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::copy(game::DataFolder::Path(), root / "data", fs::copy_options::recursive);
    }
    // remove_all deletes symbolic links without following them, so a link to /dev/zero goes and
    // its target stays.
    void TearDown() override { fs::remove_all(root); }

    fs::path Level(int n) const { return content::LevelPath(n, root / "data" / "levels"); }
    // Works only on a file that still holds valid JSON, since parse throws otherwise; use Write to
    // leave text that is not JSON. The input stream is a temporary that closes before the file is
    // truncated, so the old content is read in full first.
    void Edit(const fs::path& file, const std::function<void(Json&)>& edit) {
        Json json = Json::parse(std::ifstream(file));
        edit(json);
        std::ofstream(file, std::ios::trunc) << json.dump();
    }
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

    // The game on the spoilt data, stopped by `timeout` should it hang.
    Outcome Launch(const std::string& arguments) {
        // popen hands over only standard output, so standard error goes to a file of its own and
        // the two never mix. The arguments stay unquoted so that the shell splits them into
        // separate options.
        const std::string command = "STOWAWAY_DATA='" + (root / "data").string() + "' timeout 120 " +
                                    STOWAWAY_EXECUTABLE + " --headless --mute --profile '" + (root / "profile").string() +
                                    "' " + arguments + " 2>'" + (root / "errors").string() + "'";
        Outcome run;
        if (FILE* out = popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer{};
            while (std::fgets(buffer.data(), buffer.size(), out)) {
                std::string line(buffer.data());
                // fgets keeps the newline, and the last line may come without one.
                if (!line.empty() && line.back() == '\n') line.pop_back();
                run.lines.push_back(line);
            }
            // pclose waits for the command to end, so the errors file is complete when it is read
            // below.
            const int status = pclose(out);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::ifstream in(root / "errors");
        run.errors.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    fs::path root;
};

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Each way a level file can be broken is told in one line naming the file,
// the field and the problem; the level is never started, and the bot says
// "error" for it and plays on.
TEST_F(BrokenDataTest, ALevelThatCannotBePlayedIsRefusedAndTheGameGoesOn) {
    struct Spoilt {
        int level;
        std::function<void()> spoil;
        std::string says;  // after the file's name
    };
    // The functions are only stored here. Levels 2 to 14 each get one fault, while 1 and 15 stay
    // whole as a control. Level 2 loses its crewmates along with their count, so the two still
    // agree and the range is what is wrong. The text for level 5 is 11 characters long, so the
    // parser fails at column 12; the empty file of level 6 fails at column 1. The bonus of level 9
    // still fits an int, so it must be caught by its range and not by its type.
    const std::vector<Spoilt> cases = {
        {2, [&] { Edit(Level(2), [](Json& j) { j["numCrewmate"] = 0; j["crewmates"] = Json::array(); }); },
         "numCrewmate: 0 is not within 1 to 64"},
        {3, [&] { Edit(Level(3), [](Json& j) { j["crewmates"][1]["listTask"][0] = 99; }); },
         "crewmates[1].listTask[0]: 99 is not one of the 6 stations of the level (0 to 5)"},
        {4, [&] { Edit(Level(4), [](Json& j) { j["listRoom"][0]["index"] = 500; }); },
         "listRoom[0].index: 500 is not one of the 13 rooms of the ship (0 to 12)"},
        {5, [&] { Write(Level(5), "{\"level\":5,"); }, "parse error at line 1, column 12"},
        {6, [&] { Write(Level(6), ""); }, "parse error at line 1, column 1"},
        {7, [&] { Edit(Level(7), [](Json& j) { j["bonusMoney"] = "lots"; }); },
         "bonusMoney: type must be number, but is string"},
        {8, [&] { Edit(Level(8), [](Json& j) { j["colorCrewmates"].erase(1); }); },
         "colorCrewmates: 2 colours for 3 crewmates"},
        {9, [&] { Edit(Level(9), [](Json& j) { j["bonusMoney"] = 2147483647; }); },
         "bonusMoney: 2147483647 is not within 0 to 1000000"},
        {10, [&] { Edit(Level(10), [](Json& j) { j["crewmates"][0]["pos"] = {1, "x", 2}; }); },
         "crewmates[0].pos[1]: type must be number, but is string"},
        {11, [&] { fs::remove(Level(11)); mkfifo(Level(11).c_str(), 0644); }, "not a regular file"},
        {12, [&] { fs::remove(Level(12)); fs::create_symlink("/dev/zero", Level(12)); }, "not a regular file"},
        {13, [&] { fs::remove(Level(13)); }, "no such file"},
        {14, [&] { Edit(Level(14), [](Json& j) { j["level"] = 41; }); }, "level: 41 in the file of level 14"},
    };
    // Each case touches only its own level's file, so all can be spoilt before one launch and
    // their messages still told apart.
    for (const Spoilt& c : cases) c.spoil();

    const Outcome run = Launch("--autoplay --levels 1-15 --attempts 5 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Exactly one match means the fault is neither missed nor told again, although up to five
    // attempts are allowed.
    for (const Spoilt& c : cases)
        EXPECT_EQ(Count(run.errors, "error: " + Level(c.level).string() + ": " + c.says), 1) << c.says << "\n" << run.errors;

    // Several lines may name the same level, so the results are gathered per level in the order
    // printed.
    std::map<int, std::vector<std::string>> results;
    for (const std::string& line : run.lines) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which fails
        // the object check and gets printed.
        const Json j = Json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        results[j["level"].get<int>()].push_back(j["result"].get<std::string>());
    }
    // The list must hold a single "error", so a refused level is not tried again.
    for (const Spoilt& c : cases) EXPECT_EQ(results[c.level], std::vector<std::string>{"error"}) << c.level;
    // Earlier attempts may be lost; only the last result has to be a win.
    for (const int played : {1, 15}) {
        ASSERT_FALSE(results[played].empty()) << played;
        EXPECT_EQ(results[played].back(), "win") << played;
    }
}

// Without a usable ship no level can be played: one line says why, the bot
// says "error" for each level, and nothing hangs.
TEST_F(BrokenDataTest, AShipThatCannotBeUsedLeavesNoLevelAndNothingHangs) {
    // The braces make an array holding 7, hence the index [0] after ventNeighbour in the message.
    Edit(root / "data" / "ship.json", [](Json& j) { j["rooms"][1]["vents"][0]["ventNeighbour"] = {7}; });
    const Outcome run = Launch("--autoplay --levels 1-3");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Count(run.errors, "ship.json: rooms[1].vents[0].ventNeighbour[0]: 7 is not one of the 2 vents of the room"),
              1)
        << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    // The line is searched as plain text, so this relies on the JSON being printed without spaces.
    for (const std::string& line : run.lines) EXPECT_NE(line.find("\"result\":\"error\""), std::string::npos) << line;
}

// A broken item list, or a profile settings file that is broken or no file
// at all, is told in one line each; the game starts and plays on.
TEST_F(BrokenDataTest, BrokenListsAndSettingsAreToldAndTheGameStarts) {
    struct Spoilt {
        std::function<void()> spoil;
        std::string says;
    };
    const fs::path items = root / "data" / "items";
    const fs::path settings = root / "profile" / "settings.json";
    // The game has not run yet, so the profile folder must be made before a settings file can be
    // put in it.
    fs::create_directories(root / "profile");
    const std::vector<Spoilt> cases = {
        {[&] { Edit(items / "hats.json", [](Json& j) { j["data"][2]["price"] = "free"; }); },
         "hats.json: data[2].price: type must be number, but is string"},
        {[&] { Edit(items / "pets.json", [](Json& j) { j["data"][1]["numAds"] = -3; }); },
         "pets.json: data[1].numAds: -3 is not within 0 to 1000"},
        {[&] { Write(settings, R"({"AD_UNIT_BANNER":5})"); },
         "settings.json: AD_UNIT_BANNER: type must be string, but is number"},
    };
    // Each case gets a launch of its own, because the check below allows just one "error: " in the
    // whole output.
    for (const Spoilt& c : cases) {
        c.spoil();
        const Outcome run = Launch("--verbose --seconds 6");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(Count(run.errors, "error: "), 1) << run.errors;
        EXPECT_EQ(Count(run.errors, c.says), 1) << run.errors;
        EXPECT_NE(run.errors.find("next scene: Level_1"), std::string::npos) << run.errors;
        // Puts back good data and drops the settings, so the next case starts with its own fault
        // alone. Removing settings that were never written is no error.
        fs::remove_all(root / "data");
        fs::copy(game::DataFolder::Path(), root / "data", fs::copy_options::recursive);
        fs::remove(settings);
    }
    // A pipe would block the start, and /dev/zero never ends.
    for (const auto& make : std::vector<std::function<void()>>{[&] { mkfifo(settings.c_str(), 0644); },
                                                              [&] { fs::create_symlink("/dev/zero", settings); }}) {
        make();
        const Outcome run = Launch("--verbose --seconds 6");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(Count(run.errors, settings.string() + ": not a regular file"), 1) << run.errors;
        EXPECT_NE(run.errors.find("next scene: Level_1"), std::string::npos) << run.errors;
        // The path must be free again, since neither mkfifo nor create_symlink replaces an
        // existing file.
        fs::remove(settings);
    }
}

}  // namespace
