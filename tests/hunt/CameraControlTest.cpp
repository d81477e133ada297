#include "HuntTest.h"
#include "game/hunt/CameraControl.h"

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
        rig->height = 5.0f;
        rig->distance = 7.0f;
        rig->angle = 40.0f;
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
    rig->MoveCamToReporter(second->transform());
    second->transform()->SetPosition({20, 0, 20});  // its place at the report counts

    Seconds(CameraControl::TIME_REPORT_BEAT - 0.05f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({1, 0, 2})), 0.0f, 1e-4f) << "still for a beat";
    Seconds(0.05f + 0.15f);
    EXPECT_GT(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.5f);
    Seconds(0.2f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.0f, 1e-3f);
    Seconds(1.0f);
    EXPECT_NEAR(glm::distance(Eye(), FollowOf({8, 0, 4})), 0.0f, 1e-3f);
}

}  // namespace
