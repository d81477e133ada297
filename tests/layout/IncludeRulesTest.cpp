#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "IncludeRules.h"

// The table itself is written once, in IncludeRules.cpp: app -> content ->
// game -> engine; engine modules as CMakeLists.txt links them; inside game/
// hunt on core, crew and bonus on hunt, screens on hunt and bonus, ads on
// all of them; no backend library (SDL, GL, Bullet, Recast/Detour, SQLite)
// above the engine module that wraps it.

namespace {

namespace fs = std::filesystem;

TEST(IncludeRules, TheTreeKeepsItsLayers) {
    const std::vector<layout::Breach> breaches = layout::FindBreaches(STOWAWAY_SOURCE_DIR);
    for (const layout::Breach& breach : breaches) ADD_FAILURE() << layout::Describe(breach);
}

// A tree of a few files on disk, so the checker is tested on what it reads.
class SmallTree : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() /
                    ("layout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string breach;  // Describe() of the one breach; empty for none
};

TEST_F(SmallTree, FlagsTheIncludeThatBreaksARule) {
    const std::string bullet = "#include <btBulletDynamicsCommon.h>\n";
    const std::vector<Case> cases = {
        {"a subsystem includes one above it",
         {{"game/hunt/Player.cpp", "#include \"game/crew/Crewmate.h\"\n"}, {"game/crew/Crewmate.h", ""}},
         "game/hunt/Player.cpp:1: #include \"game/crew/Crewmate.h\": game/hunt may not include game/crew"},
        {"the same include the other way round",
         {{"game/crew/Crewmate.cpp", "#include \"game/hunt/Player.h\"\n"}, {"game/hunt/Player.h", ""}},
         ""},
        {"game code uses a backend",
         {{"game/core/Clock.cpp", "#include <vector>\n\n#include <SDL.h>\n"}},
         "game/core/Clock.cpp:3: #include <SDL.h>: game/core may not use SDL"},
        {"game code reaches a backend through an engine header",
         {{"game/hunt/Door.cpp", "#include \"engine/physics/Body.h\"\n"}, {"engine/physics/Body.h", bullet}},
         "game/hunt/Door.cpp:1: #include \"engine/physics/Body.h\": brings in <btBulletDynamicsCommon.h>, "
         "and game/hunt may not use Bullet"},
        {"an engine module includes one it does not link",
         {{"engine/render/Camera.h", "#include \"engine/physics/Ray.h\"\n"}, {"engine/physics/Ray.h", ""}},
         "engine/render/Camera.h:1: #include \"engine/physics/Ray.h\": engine/render may not include engine/physics"},
        {"a lower layer includes a higher one",
         {{"engine/core/World.cpp", "#include \"game/core/GameManager.h\"\n"}, {"game/core/GameManager.h", ""}},
         "engine/core/World.cpp:1: #include \"game/core/GameManager.h\": engine/core may not include game/core"},
        {"a quoted include that is not ours",
         {{"content/scenes/Boot.cpp", "#include \"SDL.h\"\n"}},
         "content/scenes/Boot.cpp:1: #include \"SDL.h\": not found in the tree"},
        {"a subsystem with no rule yet",
         {{"game/pets/Pet.h", ""}},
         "game/pets/Pet.h: no rule for game/pets in the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        for (const auto& [path, text] : c.files) Write(path, text);
        std::vector<std::string> found;
        for (const layout::Breach& breach : layout::FindBreaches(root)) found.push_back(layout::Describe(breach));
        EXPECT_EQ(found, c.breach.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.breach});
    }
}

}  // namespace
