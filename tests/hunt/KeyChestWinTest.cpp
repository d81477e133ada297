#include "HuntTest.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/TreasureScreen.h"
#include "game/screens/UIManager.h"

namespace {

// The real level 1, played with three keys already held: a fourth key
// lying in reach leaves three, and the win opens the chests, which spend them.
TEST_F(HuntTest, AFourthKeyLeavesThreeAndTheWinOpensTheChests) {
    content::ShipRooms::Build(*manager, manager->transform());
    const auto data = content::LevelData::Load(1);
    ASSERT_TRUE(data);
    manager->currentLevelTakeKey = 1;  // the level places no key of its own
    manager->numKey = game::Constant::MAX_KEY;
    content::HuntScene::Build(*data);
    engine::GameObject* key = manager->keyObject.Get();
    ASSERT_TRUE(key);
    key->transform()->SetPosition(data->player.pos + glm::vec3(1.0f, 0.6f, 0.0f));
    key->SetActive(true);
    world.Step(0.03f);  // building a scene makes a long first frame, with a physics step

    manager->StartGame();
    Step(3);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(manager->numKey, game::Constant::MAX_KEY);

    game::LevelManager* level = game::LevelManager::Instance;
    while (level->numCrewmate > 0) level->CrewmateDie();
    Seconds(game::LevelManager::TIME_SHOW_RESULT + 0.1f);
    const game::UIManager* ui = game::UIManager::Instance;
    ASSERT_TRUE(ui && ui->treasureScreen);
    EXPECT_TRUE(ui->treasureScreen->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->winPopup->activeInHierarchy());
    EXPECT_EQ(manager->numKey, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key", -1), 0);
}

}  // namespace
