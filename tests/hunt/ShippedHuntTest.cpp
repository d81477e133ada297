#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/levels/CrewRoute.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelCurve.h"
#include "content/levels/LevelData.h"
#include "content/models/CrewFigure.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "content/ship/ShipData.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/TaskObject.h"

namespace {

using content::LevelData;

// A shipped hunt level built the way the game builds it, on the ship's own
// rooms, with a GameManager whose start routine stays off.
class ShippedHunt : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    game::GameManager* manager = nullptr;

    ShippedHunt() {
        engine::Time::Reset();
        engine::Input::Reset();
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);
        engine::DontDestroyOnLoad(root);
    }
    ~ShippedHunt() override { engine::Screen::SetSize(540, 960); }

    LevelData Build(int number) {
        content::ShipRooms::Build(*manager, manager->transform());
        auto data = LevelData::Load(number);
        EXPECT_TRUE(data) << number;
        if (!data) return {};
        manager->currentLevelTakeKey = number;  // no key in the way
        content::HuntScene::Build(*data);
        Step();
        return *data;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(DT);
    }
    engine::Transform* Player() const { return engine::GameObject::Find("Player")->transform(); }
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

// ---- the camera ----------------------------------------------------------------

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class HuntCamera : public ShippedHunt, public ::testing::WithParamInterface<Shape> {};

// With the player in the middle of its room, every corner of the room (floor
// and wall tops) is on the screen, the room fills the screen's narrow way,
// and the rig still sits exactly at its offset from the player.
TEST_P(HuntCamera, ShowsThePlayersWholeRoomAndFollowsAtItsOffset) {
    const Shape shape = GetParam();
    engine::Screen::SetSize(shape.width, shape.height);
    const LevelData level = Build(1);
    ASSERT_EQ(level.listRoom.size(), 1u);
    const auto ship = content::ShipData::Load();
    ASSERT_TRUE(ship);
    const glm::vec3 middle = level.listRoom[0].pos;
    Player()->SetPosition(middle);
    Step();

    const engine::Camera* eye = engine::Camera::main();
    const game::CameraControl* rig = game::CameraControl::Instance;
    ASSERT_TRUE(eye && rig);
    const glm::vec3 at = Player()->Position();
    EXPECT_NEAR(glm::distance(eye->transform()->Position(), at + glm::vec3(0, rig->height, -rig->distance)), 0.0f,
                1e-4f);

    const float half = ship->roomSize * 0.5f;
    glm::vec2 low(1e9f), high(-1e9f);
    for (float x : {-half, half})
        for (float y : {0.0f, ship->wallHeight})
            for (float z : {-half, half}) {
                const glm::vec3 p = eye->WorldToScreenPoint(middle + glm::vec3(x, y, z));
                SCOPED_TRACE(testing::Message() << "corner " << x << " " << y << " " << z);
                EXPECT_GT(p.z, 0.0f);
                EXPECT_GE(p.x, 0.0f);
                EXPECT_LE(p.x, static_cast<float>(shape.width));
                EXPECT_GE(p.y, 0.0f);
                EXPECT_LE(p.y, static_cast<float>(shape.height));
                low = glm::min(low, glm::vec2(p));
                high = glm::max(high, glm::vec2(p));
            }
    const glm::vec2 span = (high - low) / glm::vec2(shape.width, shape.height);
    EXPECT_GT(std::max(span.x, span.y), 0.65f) << "the room is lost in the sky";
}

INSTANTIATE_TEST_SUITE_P(Hunt, HuntCamera,
                         ::testing::Values(Shape{"Portrait", 540, 960}, Shape{"TallPhone", 1080, 2340},
                                           Shape{"Square", 960, 960}, Shape{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the crew and the player ---------------------------------------------------

class HuntCrew : public ShippedHunt {};

// The crewmate keeps to the route the level was checked on, and the player
// standing on it is not shoved aside.
TEST_F(HuntCrew, ACrewmateWalksItsRouteThroughThePlayerWithoutPushingIt) {
    Build(1);
    const auto crew = world.FindObjectsOfType<game::Crewmate>();
    ASSERT_EQ(crew.size(), 1u);
    game::Crewmate* walker = crew[0];
    std::vector<glm::vec3> path;
    world.GetSystem<engine::NavMesh>()->CalculatePath(walker->transform()->Position(),
                                                      walker->listTask[0]->transform()->Position(), path);
    const glm::vec3 inTheWay = content::CrewRoute::PointAlong(path, content::CrewRoute::Length(path) * 0.5f);
    Player()->SetPosition(inTheWay);
    Step();
    const glm::vec3 standing = Player()->Position();

    manager->StartGame();
    float closest = 1e9f;
    for (float t = 0.0f; t < 20.0f && !walker->isDoingTask; t += DT) {
        Step();
        closest = std::min(closest, Flat(walker->transform()->Position(), Player()->Position()));
    }
    EXPECT_TRUE(walker->isDoingTask) << "it never reached its station";
    EXPECT_LT(closest, content::FigureParts::RADIUS);  // it did walk through where the player stands
    EXPECT_LT(Flat(Player()->Position(), standing), 0.01f);
}

// ---- bodies lying from the start ------------------------------------------------

class StartBody : public ShippedHunt, public ::testing::WithParamInterface<int> {};

std::vector<int> LevelsWithStartBodies() {
    std::vector<int> levels;
    for (int n = 1; n <= game::Constant::MAX_LEVEL; ++n)
        if (content::LevelCurve::For(n).body) levels.push_back(n);
    return levels;
}

// The level check's promise that a person can sweep the body in time rests
// on its forecast of the crew's walks: the real crowd, left alone, must not
// find the body sooner than the forecast allows for.
TEST_P(StartBody, TheUntouchedCrewFindsItNoSoonerThanTheCheckForesees) {
    const auto ship = content::ShipData::Load();
    ASSERT_TRUE(ship);
    const auto data = LevelData::Load(GetParam());
    ASSERT_TRUE(data);
    const content::LevelChecker checker(*ship);
    ASSERT_TRUE(checker.Check(*data).empty());
    ASSERT_EQ(checker.LastBodies().size(), 1u);
    ASSERT_TRUE(checker.LastBodies()[0].seen);
    const float foreseen = *checker.LastBodies()[0].seen;

    Build(GetParam());
    manager->StartGame();
    const float earliest = foreseen - content::LevelChecker::CROWD_LEAD;
    float clock = 0.0f;
    while (manager->gameState == game::GameState::Running && clock < earliest) {
        Step();
        clock += DT;
    }
    EXPECT_EQ(manager->gameState, game::GameState::Running) << "found after " << clock << " s";
}

INSTANTIATE_TEST_SUITE_P(Hunt, StartBody, ::testing::ValuesIn(LevelsWithStartBodies()));

}  // namespace
