/*
 * Plays whole levels through clicks, drags and keys and checks which popups and hints are up. Each
 * test builds a LevelScene, which starts on the start screen; PressStart begins play. Shown then
 * looks objects up by name, so these names must match those the scene uses.
 */
#include "LevelSceneTest.h"
#include "engine/ui/Joystick.h"
#include "game/core/Constant.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"

namespace {

using engine::Key;

bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }

// The broom's first level opens its popup over the start screen: until it
// is closed nothing under it takes input and play does not begin.
TEST(Popup, TheBroomPopupHoldsTheStartButtonAndTheJoystickUntilClosed) {
    LevelScene scene(game::Constant::LEVEL_UNLOCK_BROOM);
    ASSERT_TRUE(Shown("PopUpBroomSkill"));
    auto* player = scene.world.FindObjectOfType<game::Player>();
    const glm::vec3 start = player->transform()->Position();

    scene.Click(LevelScene::ScreenOf("ButtonStart"));
    // Not let go until Release below, so an uncovered joystick would still be held when isHeld is
    // read.
    scene.input.Drag({60, 400}, {60, 600}, 10);
    scene.input.SetKey(Key::Up, true);
    scene.Drain();
    scene.Play(0.5f);
    EXPECT_EQ(scene.manager->gameState, game::GameState::Start);
    EXPECT_TRUE(Shown("ButtonStart"));
    EXPECT_FALSE(player->joystick->isHeld());
    EXPECT_LT(glm::distance(player->transform()->Position(), start), 1e-3f);
    scene.input.Release({60, 600});
    scene.input.SetKey(Key::Up, false);

    scene.Click(LevelScene::ScreenOf("ButtonOk"));
    EXPECT_FALSE(Shown("PopUpBroomSkill"));
    scene.PressStart();
    EXPECT_EQ(scene.manager->gameState, game::GameState::Running);
}

// The level-1 hint, shown when play starts.
class Hint : public ::testing::Test {
protected:
    LevelScene scene{1};
    void SetUp() override {
        scene.PressStart();
        ASSERT_TRUE(Shown("TextTut"));
    }
};

TEST_F(Hint, GoesOnceThePlayerHasWalked) {
    scene.input.SetKey(Key::Up, true);
    scene.Play(0.5f);
    EXPECT_FALSE(Shown("TextTut"));
}

TEST_F(Hint, GoesAfterAFewSecondsOfPlayButNotWhilePaused) {
    scene.Play(2.0f);
    scene.Key(Key::Escape);
    // These 600 frames pass while paused and must not count: only 2 + 3.5 = 5.5 seconds of play
    // make the hint go.
    scene.Step(600);
    scene.Key(Key::Escape);
    EXPECT_TRUE(Shown("TextTut"));
    scene.Play(3.5f);
    EXPECT_FALSE(Shown("TextTut"));
}

TEST_F(Hint, NeverStandsOverAResult) {
    game::LevelManager::Instance->EndLevel(true);
    scene.Step();
    EXPECT_FALSE(Shown("TextTut"));
    // Gives the win popup time to open, and checks that the hint does not return with it.
    scene.Play(1.5f);
    EXPECT_TRUE(Shown("WinPopup"));
    EXPECT_FALSE(Shown("TextTut"));
}

}  // namespace
