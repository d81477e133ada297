#pragma once
#include <string>
#include <vector>

#include "HuntTest.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "game/hunt/ActionButton.h"
#include "game/hunt/Player.h"
#include "OneTimeNotes.h"

// The ship's rooms under the game manager, and hunt levels built from their
// level records as the game builds them, one after the other as in a run.
class ShipLevelTest : public HuntTest {
protected:
    game::Player* player = nullptr;

    // Built as the game builds them, all wired before anything wakes.
    ShipLevelTest() {
        engine::World::BuildScope scope;
        content::ShipRooms::Build(*manager, manager->transform());
    }

    static content::LevelData Level(int number) {
        auto data = content::LevelData::Load(number);
        EXPECT_TRUE(data) << "no level file " << number;
        return data.value_or(content::LevelData{});
    }

    // Loads the level's scene; `start` presses the start button.
    void Play(const content::LevelData& data, bool start = true) {
        const std::string scene = "Level_" + std::to_string(data.level);
        world.RegisterScene(scene, [data] { content::HuntScene::Build(data); });
        manager->currentLevelTakeKey = data.level;  // no key to pick up
        world.LoadScene(scene);
        Step(2);
        player = world.FindObjectOfType<game::Player>();
        ASSERT_TRUE(player);
        if (!start) return;
        CloseOneTimeNotes(world);
        manager->StartGame();
        Step();
    }

    // Puts the player on `spot`, long enough for its contacts to be told.
    void StandAt(const glm::vec3& spot) {
        player->transform()->SetPosition(spot);
        Step(3);
    }

    // A tap on the button's face, seen from above and behind it.
    void Tap(const game::ActionButton* button) {
        const glm::vec3 face = button->transform()->Position();
        Aim(face + glm::vec3(0.0f, 4.0f, -4.0f), face);
        input.Tap(ScreenOf(face));
        Step(3);
    }

    template <class T>
    std::vector<T*> Active() const {
        return world.FindObjectsOfType<T>();
    }
};
