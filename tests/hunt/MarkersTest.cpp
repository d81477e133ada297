/*
 * Tests the aids that point things out to the player: the ring on the floor that shows how far a
 * crewmate sees, the marker held at the screen's edge for something out of view, and the arrow and
 * marker for a body lying in a level from the start. The ring is measured in world units from its
 * mesh bounds, the edge marker in screen pixels through the camera. The fixtures use the game's
 * own scene and HUD builders, and after each change a test runs at least one frame before it reads
 * the result.
 */
#include <string>

#include "HuntTest.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntHud.h"
#include "content/scenes/HuntScene.h"
#include "content/ui/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/crew/SightRing.h"
#include "game/hunt/EdgeMarker.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"

namespace {

using game::Constant;

// A crewmate as the scene builds it, standing in a level that runs.
class SightRingTest : public HuntTest {
protected:
    game::Crewmate* crewmate = nullptr;
    game::SightRing* ring = nullptr;

    SightRingTest() {
        manager->currentLevelTakeKey = 50;
        auto* level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        level->level = 50;
        level->numCrewmate = 2;
        level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
        content::CrewmateInfo info;
        info.pos = {3.0f, 0.0f, 2.0f};
        crewmate = content::HuntScene::BuildCrewmate(info, "Crewmate1", {});
        ring = crewmate->GetComponentInChildren<game::SightRing>();
        Step();  // the level manager starts the level waiting for the start button
        manager->gameState = game::GameState::Running;
        Step();
    }

    // How far the ring reaches over the floor from the crewmate, as drawn.
    float Drawn() const {
        // For a flat circle round the feet, half the width of its bounds is its radius, so the
        // result compares directly with a radar radius. The checks on the way hold what makes that
        // true: centred on the crewmate, as wide in x as in z, and flat on the floor.
        const engine::Bounds b = ring->ring->WorldBounds();
        const glm::vec3 feet = crewmate->transform()->Position();
        EXPECT_NEAR(b.center.x, feet.x, 1e-3f);
        EXPECT_NEAR(b.center.z, feet.z, 1e-3f);
        EXPECT_LT(b.max().y - feet.y, 0.05f) << "on the floor, under the figure";
        EXPECT_NEAR(b.extents.x, b.extents.z, 1e-3f);
        return b.extents.x;
    }
};

TEST_F(SightRingTest, TheRingIsTheSightAsTheLightsGoOutAndComeBack) {
    ASSERT_TRUE(ring);
    EXPECT_NEAR(Drawn(), Constant::RADIUS_RADAR_LIGHT_ON, 1e-3f);
    const glm::vec4 tint = ring->ring->sharedMaterial()->color();
    // Only red, green and blue are compared; the ring's alpha may differ from the crewmate's.
    EXPECT_EQ(glm::vec3(tint), glm::vec3(crewmate->color));

    manager->TurnOffElec(/*autoOn=*/false);
    Step();
    EXPECT_NEAR(Drawn(), Constant::RADIUS_RADAR_LIGHT_OFF, 1e-3f);

    manager->TurnOnElec();
    Step();
    EXPECT_NEAR(Drawn(), Constant::RADIUS_RADAR_LIGHT_ON, 1e-3f);

    crewmate->SetRadarRadius(2.5f);  // any radius, not just the two the lights set
    Step();
    EXPECT_NEAR(Drawn(), 2.5f, 1e-3f);
}

TEST_F(SightRingTest, TheRingGoesWithItsKilledCrewmate) {
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->gameObject()->activeInHierarchy());
    crewmate->Die();
    Step();
    // False whether the ring itself or a parent was switched off, so the test does not depend on
    // how the killed crewmate hides it.
    EXPECT_FALSE(ring->gameObject()->activeInHierarchy());
}

// A marker for a thing at a place, under the camera of a hunt level.
class EdgeMarkerTest : public HuntTest {
protected:
    engine::GameObject* thing = nullptr;
    game::EdgeMarker* marker = nullptr;

    EdgeMarkerTest() {
        // Seen from above and behind the origin, world +x runs to the right of the screen and +z
        // up it. The directions in the Place table rely on this view.
        Aim({0.0f, 9.0f, -6.5f}, {0.0f, 0.0f, 0.0f});
        thing = engine::GameObject::Create("Thing");
        marker = content::HuntHud::BuildEdgeMarker(content::HuntHud::BuildMarkerCanvas(), "Marker", thing->transform(),
                                                   glm::vec3(0.0f), {content::ui::Palette::WHITE});
    }
    bool Shown() const { return marker->marker->gameObject()->activeInHierarchy(); }
};

struct Place {
    const char* name;
    glm::vec3 at;
    bool shown;
    // A unit vector with y upward; unused when the marker is hidden.
    glm::vec2 toward;  // on the screen, from its centre
};

class EdgeMarkerPlaceTest : public EdgeMarkerTest, public ::testing::WithParamInterface<Place> {};

TEST_P(EdgeMarkerPlaceTest, ShownAtTheEdgeTowardWhatIsOffScreenOnly) {
    const Place& place = GetParam();
    thing->transform()->SetPosition(place.at);
    Step();
    ASSERT_EQ(Shown(), place.shown);
    // A hidden marker has no position worth checking.
    if (!place.shown) return;

    const glm::vec2 screen(camera->pixelRect().width, camera->pixelRect().height);
    // The edges are fractions of the screen. Fractions of 0.1 and 0.9, say, on a screen 540 pixels
    // wide would keep the marker between 54 and 486.
    const glm::vec2 low = marker->edgeMin * screen, high = marker->edgeMax * screen;
    const glm::vec2 at = marker->marker->ScreenCenter();
    EXPECT_GE(at.x, low.x - 1.0f);
    EXPECT_LE(at.x, high.x + 1.0f);
    EXPECT_GE(at.y, low.y - 1.0f);
    EXPECT_LE(at.y, high.y + 1.0f);
    // The distance to the nearest of the four sides. The checks above only keep the marker inside
    // the frame; this one fails a marker that floats somewhere in the middle.
    const float fromEdge = std::min({at.x - low.x, high.x - at.x, at.y - low.y, high.y - at.y});
    EXPECT_LT(fromEdge, 1.0f) << "held at the edge";
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9 allows
    // about 26 degrees off the wanted direction.
    EXPECT_GT(glm::dot(glm::normalize(at - screen * 0.5f), place.toward), 0.9f);
    // The pointer's picture points up when unrotated, so turning the up vector by its rotation
    // gives the way it points now.
    const glm::vec2 pointing(marker->pointer->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_GT(glm::dot(pointing, place.toward), 0.9f);
}

// The last place lies behind the camera, where a perspective projection mirrors a point through
// the centre of the screen. Taken as it comes, it would send the marker to the top, while the
// player has to turn toward the bottom.
INSTANTIATE_TEST_SUITE_P(Places, EdgeMarkerPlaceTest,
                         ::testing::Values(Place{"OnScreen", {1.0f, 0.0f, 1.0f}, false, {}},
                                           Place{"FarRight", {30.0f, 0.0f, 0.0f}, true, {1.0f, 0.0f}},
                                           Place{"FarLeft", {-30.0f, 0.0f, 0.0f}, true, {-1.0f, 0.0f}},
                                           Place{"FarAhead", {0.0f, 0.0f, 40.0f}, true, {0.0f, 1.0f}},
                                           Place{"BehindTheCamera", {0.0f, 0.0f, -30.0f}, true, {0.0f, -1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EdgeMarkerTest, HiddenOnceWhatItMarksIsInactiveOrGone) {
    thing->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    Step();
    ASSERT_TRUE(Shown());
    thing->SetActive(false);
    Step();
    EXPECT_FALSE(Shown());
    thing->SetActive(true);
    Step();
    EXPECT_TRUE(Shown());
    engine::Destroy(thing);
    // One frame for the destroyed thing to go and one for the marker to notice.
    Step(2);
    EXPECT_FALSE(Shown());
}

// A level that starts with a body lying off screen, on a floor.
class StartBodyTest : public HuntTest {
protected:
    StartBodyTest() {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        // The box is 0.2 thick and centred at -0.1, so its top is at y = 0, where the figures
        // stand.
        floor->transform()->SetPosition({0.0f, -0.1f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->size = {60.0f, 0.2f, 60.0f};
        content::LevelData data;
        data.level = 26;
        // Position, Euler angles and colour; 14 units to the side is out of the camera's view.
        data.bodies.push_back({{14.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 0.0f}, {0.6f, 0.9f, 0.25f, 1.0f}});
        // Matches the level built below, so the level manager draws no key.
        manager->currentLevelTakeKey = data.level;
        content::HuntScene::Build(data);
        Aim({0.0f, 9.0f, -6.5f}, {0.0f, 0.0f, 0.0f});
        Step(2);
    }
};

TEST_F(StartBodyTest, TheBodyIsMarkedUntilItIsSweptAway) {
    engine::GameObject* body = engine::GameObject::FindWithTag(Constant::TAG_BODY);
    engine::GameObject* arrow = engine::GameObject::Find("BodyArrow");
    engine::GameObject* holder = engine::GameObject::Find("Body1Marker");
    ASSERT_TRUE(body && arrow && holder);
    auto* marker = holder->GetComponent<game::EdgeMarker>();
    EXPECT_TRUE(marker->marker->gameObject()->activeSelf()) << "off screen at the start";
    EXPECT_TRUE(arrow->activeInHierarchy());
    EXPECT_GT(arrow->transform()->Position().y, 1.9f) << "over the broom button";

    manager->gameState = game::GameState::Running;
    auto* player = engine::GameObject::Find("Player")->GetComponent<game::Player>();
    player->SetTargetToBroom(body->transform());
    // Time enough to walk the 14 units; isBroom shows that the sweeping has begun.
    Seconds(3.5f);
    ASSERT_TRUE(player->isBroom) << "walked there";
    EXPECT_TRUE(engine::GameObject::Find("BodyArrow")) << "still there while being swept";
    // The sweeping began at some point within the 3.5 seconds, so one full TIME_BROOM more carries
    // it past its end.
    Seconds(game::Player::TIME_BROOM);

    // Body and arrow are looked up afresh, since the earlier pointers may no longer be valid. The
    // marker's holder outlives the body, so its pointer can still be read.
    EXPECT_FALSE(engine::GameObject::FindWithTag(Constant::TAG_BODY)) << "swept away";
    EXPECT_FALSE(engine::GameObject::Find("BodyArrow"));
    EXPECT_FALSE(marker->marker->gameObject()->activeSelf());
}

}  // namespace
