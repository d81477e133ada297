#include "LevelSceneTest.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/Player.h"

namespace {

// A person's quick click on the kill button over a crewmate in reach, in a
// level as the game builds it.
TEST(WorldClick, APressAndReleaseWithinOneFrameReachesTheKillButton) {
    LevelScene scene(1);
    scene.PressStart();
    ASSERT_EQ(scene.manager->gameState, game::GameState::Running);
    scene.Play(0.5f);
    auto* player = scene.world.FindObjectOfType<game::Player>();
    auto* victim = scene.world.FindObjectOfType<game::Crewmate>();
    ASSERT_TRUE(player && victim);

    player->transform()->SetPosition(victim->transform()->Position() + glm::vec3(0.0f, 0.0f, -1.2f));
    for (int frame = 0; frame < 30 && !victim->canvasHUD->gameObject()->activeInHierarchy(); ++frame) scene.Step();
    ASSERT_TRUE(victim->canvasHUD->gameObject()->activeInHierarchy()) << "no kill button";

    scene.Click(LevelScene::ScreenOf(victim->buttonKill->transform()->Position()));
    EXPECT_EQ(player->target.Get(), victim->transform());
}

}  // namespace
