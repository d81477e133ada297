/*
 * Exercises how the game manager levels weapons, lends out pooled models and looks up icons and
 * skins. The weapon tests put a Weapon into the manager, call an upgrade and compare JSON texts of
 * the field or of the stored preference, so one comparison covers the whole record. The pool tests
 * run on a fixture that fills the manager's roots and lists with inactive models first. Level-ups
 * are observed through a FakeUpgradeScreen, which has to be added before the upgrade call.
 */
#include <string>

#include "CoreTest.h"
#include "Fakes.h"
#include "engine/services/Json.h"
#include "game/core/Constant.h"

namespace {

using engine::PlayerPrefs;
using game::TypeItem;
using game::TypeWeapon;
using game::Weapon;

// Taken from the game's constants so the cases follow a change of them, whereas the later
// thresholds 1600, 15000 and 99999999 are written out in the table.
constexpr int NEW = game::Constant::MAX_EXP_NEW_WEAPON;
constexpr int AD = game::Constant::EXP_PER_ADS;

// Both records are written as knives; the test changes the type on copies when it checks the gun.
struct ExpCase {
    // Ends up in the generated test name, so it must be unique and free of spaces.
    const char* name;
    Weapon before;
    int exp;
    Weapon after;
    // Length of the expected announcement list for a single call, not the difference between the
    // two levels.
    int levelUps;
};

class ExperienceTest : public CoreTest, public ::testing::WithParamInterface<ExpCase> {};

// Knife and gun start from the same numbers, so an upgrade that touched the wrong weapon would
// show: the gun goes first while the knife must still equal its starting record.
TEST_P(ExperienceTest, GainsAtMostOneLevelAndKeepsTheRest) {
    const ExpCase& c = GetParam();
    auto* screen = Add<FakeUpgradeScreen>();
    manager->currentKnife = c.before;
    manager->currentGun = c.before;
    manager->currentGun.type = TypeWeapon::Gun;

    manager->UpdateWeapon(TypeWeapon::Gun, c.exp);
    Weapon expected = c.after;
    expected.type = TypeWeapon::Gun;
    EXPECT_EQ(engine::ToJson(manager->currentGun), engine::ToJson(expected));
    EXPECT_EQ(PlayerPrefs::GetString("Gun"), engine::ToJson(expected));
    // Round brackets choose the count-and-value constructor, so 0 gives an empty list. The check
    // comes before the knife's upgrade because that call reports to the same screen.
    EXPECT_EQ(screen->levelUps, std::vector<TypeWeapon>(static_cast<size_t>(c.levelUps), TypeWeapon::Gun));
    EXPECT_EQ(engine::ToJson(manager->currentKnife), engine::ToJson(c.before));

    manager->UpdateWeapon(TypeWeapon::Knife, c.exp);
    EXPECT_EQ(PlayerPrefs::GetString("Knife"), engine::ToJson(c.after));
}

// Reaching the threshold exactly is enough, and the surplus carries over: 700 + NEW against NEW
// leaves 700 at level 2. With 5000 the remainder 5000 - NEW is kept as experience, without a
// second level. From level 9, 14500 + AD passes 15000 and the rest moves to level 10. There,
// passing 99999999 neither subtracts anything nor announces a level.
INSTANTIATE_TEST_SUITE_P(
    Table, ExperienceTest,
    ::testing::Values(ExpCase{"Short", {TypeWeapon::Knife, 1, 0, NEW}, NEW - 1,
                              {TypeWeapon::Knife, 1, NEW - 1, NEW}, 0},
                      ExpCase{"Exact", {TypeWeapon::Knife, 1, 0, NEW}, NEW, {TypeWeapon::Knife, 2, 0, 1600}, 1},
                      ExpCase{"Carry", {TypeWeapon::Knife, 1, 700, NEW}, NEW, {TypeWeapon::Knife, 2, 700, 1600}, 1},
                      ExpCase{"OneLevelOnly", {TypeWeapon::Knife, 1, 0, NEW}, 5000,
                              {TypeWeapon::Knife, 2, 5000 - NEW, 1600}, 1},
                      ExpCase{"NineToTen", {TypeWeapon::Knife, 9, 14500, 15000}, AD,
                              {TypeWeapon::Knife, 10, 14500 + AD - 15000, 99999999}, 1},
                      ExpCase{"TenIsTheTop", {TypeWeapon::Knife, 10, 99999900, 99999999}, AD,
                              {TypeWeapon::Knife, 10, 99999900 + AD, 99999999}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike gained experience, a bought level carries nothing over: 500 of 3200 at level 3 becomes 0
// of 4800 at level 4.
TEST_F(CoreTest, BuyingALevelDropsTheGatheredExperienceUpToLevelTen) {
    auto* screen = Add<FakeUpgradeScreen>();
    manager->currentKnife = {TypeWeapon::Knife, 3, 500, 3200};
    manager->UpLevelWeapon(TypeWeapon::Knife);
    EXPECT_EQ(PlayerPrefs::GetString("Knife"), R"({"type":0,"level":4,"currentExp":0,"maxExp":4800})");
    manager->currentGun = {TypeWeapon::Gun, 9, 10, 15000};
    manager->UpLevelWeapon(TypeWeapon::Gun);
    EXPECT_EQ(PlayerPrefs::GetString("Gun"), R"({"type":1,"level":10,"currentExp":0,"maxExp":99999999})");
    // At level 10 a further purchase changes no level and, as the list below shows, is not
    // announced either: three calls, two entries.
    manager->UpLevelWeapon(TypeWeapon::Gun);
    EXPECT_EQ(manager->currentGun.level, 10);
    EXPECT_EQ(screen->levelUps, (std::vector<TypeWeapon>{TypeWeapon::Knife, TypeWeapon::Gun}));
}

// Knives, hats and pets hang under roots below the manager's object, while the borrowing figure
// stands apart from it.
class PoolTest : public CoreTest {
protected:
    engine::GameObject* figure = nullptr;

    void SetUp() override {
        // An override replaces the base SetUp, so it must be called by hand, and before the
        // manager is used.
        CoreTest::SetUp();
        engine::Transform* root = manager->transform();
        manager->rootKnife = engine::GameObject::Create("Knives", root)->transform();
        manager->rootHats = engine::GameObject::Create("Hats", root)->transform();
        manager->rootPets = engine::GameObject::Create("Pets", root)->transform();
        // Level n lands at index n - 1, which is why GetKnife(0) gives Knife_1.
        for (int level = 1; level <= 10; ++level)
            manager->listKnife.push_back(Idle("Knife_" + std::to_string(level), manager->rootKnife.Get()));
        // Unsorted ids with gaps tell a search by name from an index: GetHat(0) must be null
        // although index 0 holds hat 3.
        for (int id : {3, 1, 12}) manager->listHatsModels.push_back(Idle(std::to_string(id), manager->rootHats.Get()));
        manager->listPetsModels.push_back(Idle("2", manager->rootPets.Get()));
        figure = engine::GameObject::Create("Figure");
        figure->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    }
    static engine::GameObject* Idle(std::string name, engine::Transform* root) {
        engine::GameObject* model = engine::GameObject::Create(std::move(name), root);
        model->SetActive(false);
        return model;
    }
    // How a figure borrows a model.
    void Wear(engine::GameObject* model) {
        // Passing false keeps the local offset instead of the world place, so a worn model moves
        // to the figure and follows it.
        model->transform()->SetParent(figure->transform(), false);
        model->SetActive(true);
    }
};

TEST_F(PoolTest, ModelsAreFoundByIndexOrByTheIdAsName) {
    EXPECT_EQ(manager->GetKnife(0)->name, "Knife_1");
    EXPECT_EQ(manager->GetKnife(9)->name, "Knife_10");
    EXPECT_EQ(manager->GetKnife(10), nullptr);
    EXPECT_EQ(manager->GetHat(12)->name, "12");
    EXPECT_EQ(manager->GetHat(0), nullptr);
    EXPECT_EQ(manager->GetPet(2)->name, "2");
    EXPECT_EQ(manager->GetPet(3), nullptr);
}

TEST_F(PoolTest, ReturnedModelsGoBackUnderTheirRoot) {
    engine::GameObject* knife = manager->GetKnife(2);
    engine::GameObject* hat = manager->GetHat(1);
    engine::GameObject* pet = manager->GetPet(2);
    for (auto* model : {knife, hat, pet}) Wear(model);
    // Moving the figure after the models are on means the expected hat position (7, 1, 0) can come
    // only from having followed it.
    figure->transform()->SetPosition({7.0f, 1.0f, 0.0f});

    manager->ReturnKnife(knife->transform());
    manager->ReturnHat(hat->transform());
    manager->ReturnPet(pet->transform());
    EXPECT_EQ(knife->transform()->Parent(), manager->rootKnife.Get());
    EXPECT_EQ(pet->transform()->Parent(), manager->rootPets.Get());
    EXPECT_FALSE(knife->activeSelf());
    EXPECT_FALSE(pet->activeSelf());
    // A hat keeps its place in the world and its active state.
    EXPECT_EQ(hat->transform()->Parent(), manager->rootHats.Get());
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(hat->transform()->Position(), glm::vec3(7.0f, 1.0f, 0.0f));

    // Pooled models outlive the figure's scene.
    engine::Destroy(figure);
    // Gives the destruction time to take effect; a hat still attached to the figure would be gone
    // with it.
    Step();
    EXPECT_EQ(manager->GetHat(1), hat);
}

TEST_F(CoreTest, IconsAndSkinsAreLookedUpByName) {
    auto texture = [](const char* name) { return std::make_shared<engine::Texture>(1, 1, name); };
    auto icon = [&](const char* name) { return std::make_shared<engine::Sprite>(name, texture(name)); };
    const auto capIcon = icon("Cap");
    const auto mintIcon = icon("Mint");
    const auto gun3 = icon("Gun_3");
    const auto knife3 = icon("Knife_3");
    manager->hatsSpriteAtlas.Add(capIcon);
    // A different sprite under the same name, so a hat lookup that searched the wrong atlas would
    // return this one.
    manager->SkinsSpriteAtlas.Add(icon("Cap"));
    manager->SkinsSpriteAtlas.Add(mintIcon);
    manager->gunSpriteAtlas.Add(gun3);
    manager->knifeSpriteAtlas.Add(knife3);
    // Skin 4 sits at index 1, so GetTexture has to go by the texture's name.
    manager->listTextureSkin = {texture("0"), texture("4")};
    manager->listHat = Items({{1, "Cap", false, 1}});
    manager->listSkin = Items({{4, "Mint", false, 1}});

    EXPECT_EQ(manager->GetSprite("Cap", TypeItem::Hat), capIcon);
    EXPECT_EQ(manager->GetSprite("Mint", TypeItem::Skin), mintIcon);
    EXPECT_EQ(manager->GetSprite("Cap", TypeItem::Pet), nullptr);
    // Without a type argument, the list that holds the record decides the atlas and the record's
    // name picks the icon.
    EXPECT_EQ(manager->GetSprite(manager->listHat.data[0]), capIcon);
    EXPECT_EQ(manager->GetSprite(manager->listSkin.data[0]), mintIcon);
    // A record equal to a listed one but in no list has no icon.
    EXPECT_EQ(manager->GetSprite(std::make_shared<game::ItemData>(*manager->listHat.data[0])), nullptr);
    // Type and level together form the sprite name, so Gun and 3 give Gun_3; level 4 was not added
    // and yields null.
    EXPECT_EQ(manager->GetSpriteWeapon(TypeWeapon::Gun, 3), gun3);
    EXPECT_EQ(manager->GetSpriteWeapon(TypeWeapon::Knife, 3), knife3);
    EXPECT_EQ(manager->GetSpriteWeapon(TypeWeapon::Gun, 4), nullptr);
    EXPECT_EQ(manager->GetTexture(4)->name, "4");
    EXPECT_EQ(manager->GetTexture(7), nullptr);
}

}  // namespace
