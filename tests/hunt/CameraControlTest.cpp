/*
 * Checks where the hunt camera stands: following the player, staying put at the end, gliding to
 * whoever reported, and shaking after a hit. The fixture puts a CameraControl on the camera and a
 * player in the world, then each test changes the game state or calls the rig, steps time and
 * compares the eye with the expected place. The waits are built from the rig's own time constants
 * where it has them.
 */
#include "HuntTest.h"
#include "engine/core/Time.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/OverlayFade.h"

namespace {

using game::CameraControl;
using game::GameState;

class CameraControlTest : public HuntTest {
protected:
    CameraControl* rig = nullptr;
    engine::GameObject* player = nullptr;

    CameraControlTest() {
        player = engine::GameObject::Create("Player");
        player->transform()->SetPosition({1, 0, 2});
        rig = camera->gameObject()->AddComponent<CameraControl>();
        // FollowOf repeats height and distance as the offset (0, 5, -7), so these values and that
        // offset must be changed together.
        rig->height = 5.0f;
        rig->distance = 7.0f;
        rig->angle = 40.0f;
        // Lets the rig take its place behind the player once; the tests that end the game or hold
        // the camera compare with this spot.
        Step();
    }
    glm::vec3 Eye() const { return camera->transform()->Position(); }
    static glm::vec3 FollowOf(const glm::vec3& p) { return p + glm::vec3(0, 5, -7); }
};

TEST_F(CameraControlTest, FollowsThePlayerBeforeTheStartButtonWithoutTurning) {
    EXPECT_EQ(manager->gameState, GameState::Start);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({1, 0, 2})), 0.0f, 1e-4f);
    player->transform()->SetPosition({-4, 0, 9});
    Step();
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({-4, 0, 9})), 0.0f, 1e-4f);
    EXPECT_NEAR(camera->transform()->EulerAngles().x, 40.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->Forward().x, 0.0f, 1e-5f);
}

TEST_F(CameraControlTest, AtTheEndItStaysWhereThePlayerWas) {
    // Set before the player moves, so the camera must keep the place it had for (1, 0, 2) however
    // many frames follow.
    manager->gameState = GameState::GameOver;
    player->transform()->SetPosition({6, 0, 6});
    Step(10);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({1, 0, 2})), 0.0f, 1e-4f);
}

TEST_F(CameraControlTest, GlidesToTheLastReporterInThreeTenthsOfASecondAfterABeatAndStays) {
    engine::GameObject* first = engine::GameObject::Create("First");
    first->transform()->SetPosition({-8, 0, 0});
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->transform()->SetPosition({8, 0, 4});
    manager->gameState = GameState::GameOver;
    rig->MoveCamToReporter(first->transform());
    // The second report replaces the first. Its position is taken at the call, so moving the
    // object afterwards must not shift the goal.
    rig->MoveCamToReporter(second->transform());
    second->transform()->SetPosition({20, 0, 20});  // its place at the report counts

    Seconds(CameraControl::TIME_REPORT_BEAT - 0.05f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({1, 0, 2})), 0.0f, 1e-4f) << "still for a beat";
    // Crosses the end of the beat and goes 0.15 s into the glide, so the camera is still clearly
    // short of its goal. Another 0.2 s makes 0.35 s, past the 0.3 s the glide takes.
    Seconds(0.05f + 0.15f);
    EXPECT_GT(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.5f);
    Seconds(0.2f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.0f, 1e-3f);
    Seconds(1.0f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.0f, 1e-3f);
}

// The report's red rims the view through the beat and the glide, then goes;
// game time runs on all along.
TEST_F(CameraControlTest, AReportRimsTheViewInRedThroughTheBeatAndTheGlide) {
    auto* rim = engine::GameObject::Create("Rim")->AddComponent<game::OverlayFade>();
    // Short enough for the rim to be full at the first check after 0.1 s, and gone within the 0.15
    // s that follow the glide.
    rim->fadeTime = 0.1f;
    rig->reportVignette = rim;
    engine::GameObject* reporter = engine::GameObject::Create("Reporter");
    reporter->transform()->SetPosition({3, 0, 3});
    Step();
    manager->gameState = GameState::GameOver;
    // Compared at the end with the sum of all the waits: a report that slowed or stopped game time
    // would make the difference too small.
    const float start = engine::Time::time;
    rig->MoveCamToReporter(reporter->transform());

    Seconds(0.1f);
    EXPECT_FLOAT_EQ(rim->Level(), 1.0f);
    Seconds(CameraControl::TIME_REPORT_BEAT + CameraControl::TIME_MOVE_TO_REPORTER - 0.1f);
    EXPECT_GT(rim->Level(), 0.5f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(rim->Level(), 0.0f);
    EXPECT_NEAR(engine::Time::time - start, CameraControl::TIME_REPORT_BEAT + CameraControl::TIME_MOVE_TO_REPORTER + 0.15f,
                0.02f);
}

// A hit holds the camera still for the hit pause while the player moves on,
// then it catches up and wobbles round its place, and settles there.
TEST_F(CameraControlTest, AJoltHoldsTheCameraThenShakesRoundItsPlaceAndSettles) {
    manager->gameState = GameState::Running;
    // Called before the player moves, so the two held frames must show the camera at the old place
    // and not at the new one.
    rig->Jolt();
    player->transform()->SetPosition({2, 0, 2});
    Step(2);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({1, 0, 2})), 0.0f, 1e-4f) << "held";
    Seconds(CameraControl::TIME_HIT_PAUSE);
    float largest = 0.0f;
    for (int i = 0; i < 6; ++i) {
        Step();
        largest = std::max(largest, glm::distance(Eye(), FollowOf({2, 0, 2})));
        // Taking the shake away must leave the exact follow place, which shows that the wobble is
        // added on top and does not build up in the position.
        EXPECT_NEAR(glm::distance(Eye() - rig->ShakeOffset(), FollowOf({2, 0, 2})), 0.0f, 1e-4f);
    }
    // The shake must be visible in at least one of the six frames, but stay within a bound tied to
    // the rig's strength.
    EXPECT_GT(largest, 0.02f);
    EXPECT_LE(largest, rig->shakeStrength * 1.5f);
    Seconds(CameraControl::TIME_SHAKE);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({2, 0, 2})), 0.0f, 1e-4f);
}

}  // namespace
