/*
 * Loads hunt levels and lose scenes through the world's own scene loading and checks what the
 * builders leave behind: required references set, objects present under the names the game looks
 * up, a ghost released by a kill. HuntLevelTest sets up the systems, the persistent game manager
 * and the scene registrations; the parameterised tests then load one level or scene each and step
 * the world before looking. The name table is held from two sides: one test looks its names up in
 * loaded levels, another scans the sources under game for names the table lacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <typeinfo>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/LoseScenes.h"
#include "content/scenes/ShipRooms.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/crew/Crewmate.h"
#include "game/crew/DieObj.h"
#include "game/crew/Ghost.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/screens/EjectScene.h"
#include "game/screens/Retry.h"
#include "OneTimeNotes.h"

namespace {

namespace fs = std::filesystem;

// The objects the game finds by name. Every lookup today runs in the hunt
// levels; one made elsewhere brings the scenes it runs in into this table.
const std::set<std::string> FOUND_BY_NAME_IN_HUNT_LEVELS = {"CanvasControl", "Rate", "Player", "Directional Light"};

// The three parent_path calls climb from the file to content, to tests, to the root. The path is
// the one the compiler was given, so the source tree must still be there when the test runs.
const fs::path SOURCE_ROOT = fs::path(__FILE__).parent_path().parent_path().parent_path();

// A hunt level as the game loads it: the ship's rooms under a persistent
// game manager (its start routine off), then the level's scene by name.
class HuntLevelTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    // Declared before the world and so destroyed after it: objects going down with the world still
    // find the preferences open.
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    game::GameManager* manager = nullptr;

    // Order matters here: the systems are in place before any object is made, and the manager is
    // disabled before the first step could start its routine.
    HuntLevelTest() {
        engine::Time::Reset();
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        // Empty builders give the lose scenes a name that can be loaded, without building
        // anything. LoseSceneWiring registers the real ones later.
        for (const char* name : {"EjectScene", "ReportScene"}) world.RegisterScene(name, [] {});
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);
        content::ShipRooms::Build(*manager, root->transform());
        // The rooms were built as children of this root, so they outlive LoadScene together with
        // the manager.
        engine::DontDestroyOnLoad(root);
        content::HuntScene::Register(world);
    }

    // One step follows the load, so that tests see the level after its first frame.
    void Load(int level) {
        world.LoadScene("Level_" + std::to_string(level));
        world.Step(DT);
    }
};

class EveryKindOfHuntLevel : public HuntLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryKindOfHuntLevel, SetsEveryRequiredReferenceOfEveryComponent) {
    Load(GetParam());
    const auto data = content::LevelData::Load(GetParam());
    // The counts below are read from this data, so the test stops here if the level has none.
    ASSERT_TRUE(data);

    // Holds type names, not objects: ten crewmates add a single entry, so its size is the number
    // of different component types seen.
    std::set<std::string> checked;
    for (game::IRequiredRefs* wired : world.FindObjectsOfType<game::IRequiredRefs>(/*includeInactive=*/true)) {
        // The interface itself gives no way to the game object; the cross-cast to Component does,
        // for the name in the failure message.
        const auto* component = dynamic_cast<engine::Component*>(wired);
        checked.insert(typeid(*wired).name());
        for (const std::string& field : game::RequiredRefs::MissingOf(*wired))
            ADD_FAILURE() << "\"" << component->gameObject()->name << "\" leaves " << field << " unset";
    }
    // Inactive parts count too: the death objects and ghosts wait unseen.
    EXPECT_EQ(world.FindObjectsOfType<game::Crewmate>(true).size(), static_cast<size_t>(data->numCrewmate));
    // A death object is expected for each crewmate entry and each body entry, a ghost for crewmate
    // entries only.
    EXPECT_EQ(world.FindObjectsOfType<game::DieObj>(true).size(), data->crewmates.size() + data->bodies.size());
    EXPECT_EQ(world.FindObjectsOfType<game::Ghost>(true).size(), data->crewmates.size());
    // Without this floor the loop above would pass just as well when it found nothing to check.
    EXPECT_GE(checked.size(), 5u) << "crewmate, death object, body, player, HUD";
}

// Takes the table as given and checks the levels against it. That the table itself is complete is
// checked by the source scan in FoundByName.
TEST_P(EveryKindOfHuntLevel, HoldsEveryObjectTheGameFindsByName) {
    Load(GetParam());
    for (const std::string& name : FOUND_BY_NAME_IN_HUNT_LEVELS)
        EXPECT_TRUE(engine::GameObject::Find(name)) << "\"" << name << "\"";
}

// 1: the walking hint; 20: the broom and a body lying from the start; 30:
// ghosts; 50: the light switch; 90: the last and fullest.
INSTANTIATE_TEST_SUITE_P(Levels, EveryKindOfHuntLevel, ::testing::Values(1, 20, 30, 50, 90));

// The two lose scenes as the game loads them: every component's required
// references set, the controller and its retry controls among them.
class LoseSceneWiring : public HuntLevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoseSceneWiring, SetsEveryRequiredReferenceOfEveryComponent) {
    // Registers under names the fixture has already given empty builders. Were those still in
    // force, the two checks at the end would fail.
    content::LoseScenes::Register(world);
    world.LoadScene(GetParam());
    world.Step(DT);
    std::set<std::string> checked;
    for (game::IRequiredRefs* wired : world.FindObjectsOfType<game::IRequiredRefs>(/*includeInactive=*/true)) {
        const auto* component = dynamic_cast<engine::Component*>(wired);
        checked.insert(typeid(*wired).name());
        for (const std::string& field : game::RequiredRefs::MissingOf(*wired))
            ADD_FAILURE() << "\"" << component->gameObject()->name << "\" leaves " << field << " unset";
    }
    // Both scenes must hold this controller. The comparison is by exact type, so a class derived
    // from EjectScene would not count.
    EXPECT_TRUE(checked.count(typeid(game::EjectScene).name()));
    EXPECT_NE(world.FindObjectOfType<game::Retry>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoseSceneWiring, ::testing::Values("EjectScene", "ReportScene"));

// A plain text search: it sees only calls written with the name as a literal right after the
// bracket. A name passed in a variable, or put on the next line, goes unnoticed and has to be
// added to the table by hand.
TEST(FoundByName, EveryNameTheGameLooksUpIsHeldToItsScenes) {
    const std::string lookup = "GameObject::Find(\"";
    int lookups = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_ROOT / "game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // Goes on from one past the last match, so a file with several lookups has each of them
        // checked.
        for (size_t at = text.find(lookup); at != std::string::npos; at = text.find(lookup, at + 1)) {
            const size_t from = at + lookup.size();
            // The searched text is 18 characters long and ends with the opening quote. For a
            // lookup of "Rate", from is at + 18, the closing quote is at from + 4, and the 4
            // characters between are the name.
            const std::string name = text.substr(from, text.find('"', from) - from);
            ++lookups;
            EXPECT_TRUE(FOUND_BY_NAME_IN_HUNT_LEVELS.count(name))
                << fs::relative(entry.path(), SOURCE_ROOT).string() << " finds \"" << name
                << "\": add it to the table with the scenes that look it up";
        }
    }
    // A scan that matched nothing would otherwise pass without having checked a name.
    EXPECT_GT(lookups, 0) << "no sources under " << SOURCE_ROOT.string();
}

// The ghost as the scene builder wires it: from level 30 a kill made by the
// player's knife releases the victim's ghost where it fell.
class GhostOnAKill : public HuntLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(GhostOnAKill, IsReleasedFromLevelThirty) {
    Load(GetParam());
    world.Step(DT);
    // The notes are closed before the game starts, then 0.2 seconds are run so that the crewmates
    // can become active.
    CloseOneTimeNotes(world);
    manager->StartGame();
    world.RunSeconds(0.2f, DT);
    auto* player = world.FindObjectOfType<game::Player>();
    game::Crewmate* victim = world.FindObjectOfType<game::Crewmate>();
    ASSERT_TRUE(player && victim && victim->isActived);

    player->transform()->SetPosition(victim->transform()->Position() + glm::vec3(0.0f, 0.0f, -1.5f));
    player->SetTargetToKill(victim->transform());
    // Waits at most 120 frames, two seconds of game time, and stops as soon as the victim is
    // switched off, which is the sign of the kill.
    for (int frame = 0; frame < 120 && victim->gameObject()->activeSelf(); ++frame) world.Step(DT);
    ASSERT_FALSE(victim->gameObject()->activeSelf()) << "the knife never struck";

    game::Ghost* ghost = victim->mGhost.Get();
    ASSERT_TRUE(ghost);
    // Level 29 gives false and level 30 true, so the same checks below cover both outcomes.
    const bool released = GetParam() >= game::Constant::LEVEL_UNLOCK_GHOST;
    EXPECT_EQ(ghost->gameObject()->activeInHierarchy(), released);
    // A released ghost has no parent; one that is held back keeps the parent it was built under.
    EXPECT_EQ(ghost->transform()->Parent() == nullptr, released);
    if (released) {
        EXPECT_LT(glm::distance(ghost->transform()->Position(), victim->transform()->Position()), 1e-4f);
        EXPECT_EQ(ghost->listTask.size(), victim->listTask.size());
    }
}

// The last level without ghosts and the first with them.
INSTANTIATE_TEST_SUITE_P(Levels, GhostOnAKill, ::testing::Values(29, 30));

}  // namespace
