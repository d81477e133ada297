/*
 * Runs the checks used at loading over the data the game ships, then over input made to fail them.
 * The ship, each level up to MAX_LEVEL and the three item lists must come through without a
 * complaint. File reading is then tried on files, links, folders and a pipe made in a temporary
 * folder, and the ship check on copies of the shipped ship that are spoiled one at a time.
 * Throughout, an empty problem text means the input was accepted, so the tests compare texts and
 * not just success.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ShippedShip.h"
#include "content/data/ShippedItems.h"
#include "content/levels/LevelData.h"
#include "content/ship/ShipData.h"
#include "engine/services/Json.h"
#include "game/core/Constant.h"
#include "game/core/DataFolder.h"

namespace {
namespace fs = std::filesystem;
using content::ShipData;

// What the game loads at every start must pass the checks it loads with.
TEST(DataLoad, EveryShippedFilePassesTheChecksOfLoading) {
    EXPECT_EQ(Ship().Unusable(), "");
    for (int n = 1; n <= game::Constant::MAX_LEVEL; ++n) {
        std::string problem;
        const auto level = content::LevelData::Load(n, &problem);
        // Stops the test here, since the level is dereferenced on the next line.
        ASSERT_TRUE(level) << n << ": " << problem;
        EXPECT_EQ(level->Unplayable(n, Ship()), "") << n;
    }
    for (const char* file : {"hats.json", "skins.json", "pets.json"}) {
        const auto list = engine::ReadJson<game::ListItemData>(content::ShippedItems::Text(file));
        ASSERT_TRUE(list) << file;
        EXPECT_FALSE(list->data.empty()) << file;
        EXPECT_EQ(content::ShippedItems::Problem(*list), "") << file;
    }
}

// Only a regular file of a sane size is read: a pipe would block, a device
// never end.
TEST(DataLoad, OnlyRegularFilesOfASaneSizeAreRead) {
    // mkdtemp overwrites the six X's in place, so it needs a writable string. The folder name it
    // makes is unique, which keeps parallel runs apart.
    std::string pattern = testing::TempDir() + "datafile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;  // empty: read
    };
    const Case cases[] = {
        {"text", [](const fs::path& p) { std::ofstream(p) << "{}"; }, ""},
        {"link to a text",
         [&](const fs::path& p) {
             std::ofstream(folder / "target") << "{}";
             fs::create_symlink(folder / "target", p);
         },
         ""},
        {"missing", [](const fs::path&) {}, "no such file"},
        {"dangling link", [&](const fs::path& p) { fs::create_symlink(folder / "nowhere", p); }, "no such file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"pipe", [](const fs::path& p) { mkfifo(p.c_str(), 0644); }, "not a regular file"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"one byte too large",
         [](const fs::path& p) {
             // resize_file needs an existing file, so the temporary stream creates an empty one
             // and closes it at the end of the statement. One byte over the limit is the smallest
             // size that must be refused.
             std::ofstream{p};
             fs::resize_file(p, game::DataFolder::MAX_FILE_BYTES + 1);
         },
         "larger than 4 MiB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh numbered name, from 1 up, because creating a link or folder over
        // an existing path would fail.
        const fs::path path = folder / std::to_string(++n);
        c.make(path);
        std::string problem;
        const auto text = game::DataFolder::ReadFile(path.string(), &problem);
        EXPECT_EQ(problem, c.problem);
        // Text must come back exactly when no problem is expected: "missing" gives a problem and
        // no text, "text" the reverse.
        EXPECT_EQ(text.has_value(), std::string(c.problem).empty());
    }
    // Links are removed themselves and not followed, so /dev/zero is untouched.
    fs::remove_all(folder);
}

// A ship that could not be built or walked is refused with the field at fault.
TEST(DataLoad, AShipThatCannotBeUsedNamesTheFieldAtFault) {
    struct Fault {
        std::function<void(ShipData&)> spoil;
        const char* problem;
    };
    // The doorway case sets both lists, so that side 3 is surely absent from the openings {1}. In
    // the next case 4 is the first value past the valid sides 0 to 3.
    const Fault faults[] = {
        {[](ShipData& s) { s.rooms.clear(); }, "rooms: the ship has no rooms"},
        {[](ShipData& s) { s.roomSize = 1e30f; }, "roomSize: 1e+30 is not within 1 to 100"},
        {[](ShipData& s) { s.doorWidth = 20.0f; }, "doorWidth: 20 is not within 0.1 to 9.6"},
        {[](ShipData& s) { s.rooms[2].doors = {3}; s.rooms[2].openings = {1}; },
         "rooms[2].doors[0]: side 3 has no doorway"},
        {[](ShipData& s) { s.rooms[0].openings.push_back(4); }, "is not one of the 4 sides (0 to 3)"},
        {[](ShipData& s) { s.rooms[3].lightSwitch.resize(2); },
         "rooms[3].lightSwitch: a room has one light switch at most"},
        {[](ShipData& s) { s.rooms[1].tasks[0].timeToDone = 0.0f; },
         "rooms[1].tasks[0].timeToDone: 0 is not within 0.05 to 3600"},
        {[](ShipData& s) { s.rooms[1].props[0].size.y = -1.0f; },
         "rooms[1].props[0].size[1]: -1 is not within 0.01 to 10"},
    };
    for (const Fault& f : faults) {
        ShipData ship = Ship();
        // The faults index rooms up to rooms[3], so at least four are needed.
        ASSERT_GT(ship.rooms.size(), 3u);
        f.spoil(ship);
        // Searches for a part of the message: the case of the extra opening leaves out its index,
        // which depends on how many the shipped room has.
        EXPECT_NE(ship.Unusable().find(f.problem), std::string::npos) << ship.Unusable() << "\nwanted " << f.problem;
    }
}

}  // namespace
