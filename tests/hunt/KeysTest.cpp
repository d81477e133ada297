#include <gtest/gtest.h>

#include "LevelSceneTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/hunt/Player.h"

namespace {

using engine::Key;

const engine::FocusNavigator& Focus() { return engine::UiSystem::Current()->focus; }

bool Shown(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o && o->activeInHierarchy();
}

// A level played from the keyboard alone: the start screen's focus starts
// the level, then the arrows walk the player and never show a focus on the
// HUD, nor does Enter press the pause button.
TEST(Keys, StartTheLevelThenWalkThePlayerWithoutTouchingTheHud) {
    LevelScene scene(1);
    scene.Key(Key::Down);
    ASSERT_TRUE(Focus().shown());
    EXPECT_EQ(Focus().focused()->gameObject()->name, "ButtonStart");
    scene.Key(Key::Enter);
    ASSERT_EQ(scene.manager->gameState, game::GameState::Running);
    EXPECT_FALSE(Focus().focused()) << "nothing on the running HUD is for the arrows";

    game::Player* player = scene.world.FindObjectOfType<game::Player>();
    ASSERT_TRUE(player);
    const glm::vec3 from = player->transform()->Position();
    scene.input.SetKey(Key::Right, true);
    scene.Play(0.5f);
    scene.input.SetKey(Key::Up, true);
    scene.Play(0.5f);
    scene.input.SetKey(Key::Right, false);
    scene.input.SetKey(Key::Up, false);
    scene.Drain();
    const glm::vec3 to = player->transform()->Position();
    EXPECT_GT(to.x - from.x, 0.5f);
    EXPECT_GT(to.z - from.z, 0.2f);
    EXPECT_FALSE(Focus().focused());

    for (const Key key : {Key::Enter, Key::Space, Key::GamepadA}) {
        scene.Key(key);
        EXPECT_FALSE(Shown("PauseScreen")) << static_cast<int>(key);
    }
    EXPECT_EQ(scene.manager->gameState, game::GameState::Running);
}

// The pause from the gamepad: start pauses, the d-pad and A press RESUME,
// and B resumes too.
TEST(Keys, TheGamepadPausesAndResumes) {
    LevelScene scene(1);
    scene.PressStart();
    scene.Play(0.2f);
    scene.Key(Key::GamepadStart);
    ASSERT_TRUE(Shown("PauseScreen"));
    scene.Key(Key::GamepadDown);
    EXPECT_EQ(Focus().focused()->gameObject()->name, "ButtonResume");
    scene.Key(Key::GamepadA);
    EXPECT_FALSE(Shown("PauseScreen"));

    scene.Key(Key::GamepadStart);
    ASSERT_TRUE(Shown("PauseScreen"));
    scene.Key(Key::GamepadB);
    EXPECT_FALSE(Shown("PauseScreen"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
