/*
 * Plays a ship level with one pet equipped and checks where the pet sits in the hierarchy and how
 * near the player it keeps, from the start of the level to shortly after its win. The fixture
 * stocks the manager from the item catalogues, then the test picks the pet and starts the level.
 */
#include <string>

#include "ShipLevelTest.h"
#include "content/models/Equipment.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"
#include "game/core/ListItemData.h"
#include "game/crew/Pet.h"
#include "game/hunt/LevelManager.h"

namespace {

// An unreadable file fails the expectation but does not stop the function, which then returns an
// empty list.
game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    EXPECT_TRUE(text) << file;
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

constexpr int32_t DRAGON = 4;

// The equipped pet, borrowed from the pools as a level starts: it follows
// the player about the level and goes back when the level is won.
class CompanionTest : public ShipLevelTest {
protected:
    CompanionTest() {
        engine::World::BuildScope scope;
        content::Equipment::Stock(*manager, manager->transform(), Catalogue("hats.json"), Catalogue("skins.json"),
                                  Catalogue("pets.json"));
    }
};

TEST_F(CompanionTest, TheEquippedPetFollowsThePlayerAndGoesBackAfterTheWin) {
    // Must come before Play, because the pet is borrowed as the level starts.
    manager->currentPet = DRAGON;
    Play(Level(1));
    engine::GameObject* model = manager->GetPet(DRAGON);
    ASSERT_TRUE(model);
    auto* pet = model->GetComponent<game::Pet>();
    ASSERT_TRUE(pet);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(model->transform()->Parent(), nullptr);
    EXPECT_EQ(pet->mainPlayer.Get(), player);

    // Walking for 0.6 seconds opens a gap, and the three seconds at rest let the pet close it.
    input.SetStick({1.0f, 0.0f});
    Seconds(0.6f);
    input.SetStick({0.0f, 0.0f});
    Seconds(3.0f);
    EXPECT_LE(glm::distance(model->transform()->Position(), player->petRoot->Position()), game::Pet::NEAR_ENOUGH);

    game::LevelManager::Instance->EndLevel(true);
    Seconds(1.2f);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(model->transform()->Parent(), manager->rootPets.Get());
    EXPECT_FALSE(pet->trailsObj.front()->activeSelf());
}

}  // namespace
