/*
 * Stocks a GameManager from the item catalogues and checks what its look-ups hand out: models,
 * skin textures and icon sprites. Models are built on first look-up, kept inactive under their
 * pool's root and built again if destroyed. Icons exist as blank textures from the start and are
 * painted in a later frame once asked for, so the order of look-up, World step and pixel check
 * matters in these tests. The plain tests run without a GPU, while those on IconPixels use the
 * fixture's GL context and world to look at real pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/icons/IconStudio.h"
#include "content/models/Equipment.h"
#include "content/models/ModelKit.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Json.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/core/ListItemData.h"
#include "game/crew/Pet.h"
#include "game/hunt/Gun.h"
#include "render/GlTestContext.h"

namespace {

using game::TypeItem;
using game::TypeWeapon;

// An unreadable or malformed file is replaced by an empty list. Only the unreadable one fails
// here, so a malformed one shows up later, in the tests that use the list.
game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    EXPECT_TRUE(text) << file;
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

// A GameManager that never starts its routine, stocked from the catalogue.
struct Stocked {
    // The lists are initialised before the constructor's body runs, which is where Stock needs
    // them.
    game::ListItemData hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    game::GameManager* manager = nullptr;

    // Creates game objects, so a World must already exist when a Stocked is made. The manager is
    // disabled before any step can run it.
    Stocked() {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        manager->SetEnabled(false);
        content::Equipment::Stock(*manager, root->transform(), hats, skins, pets);
    }
};

// True when every byte is zero, alpha included; a single painted pixel, even an opaque black one,
// makes it false.
bool Blank(const engine::Texture& t) {
    for (uint8_t v : t.Pixels())
        if (v) return false;
    return true;
}

TEST(Equipment, FillsEveryPoolTheGameLooksUpByNameOrIndex) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    Stocked s;
    game::GameManager& m = *s.manager;
    // Models are looked up by index from 0, weapon sprites by level from 1: level 10 is
    // GetKnife(9), named "Knife_10", but GetSpriteWeapon(..., 10).
    for (int level = 1; level <= 10; ++level) {
        ASSERT_TRUE(m.GetKnife(level - 1));
        EXPECT_EQ(m.GetKnife(level - 1)->name, "Knife_" + std::to_string(level));
        engine::GameObject* gun = m.GetGun(level - 1);
        ASSERT_TRUE(gun);
        auto* component = gun->GetComponent<game::Gun>();
        ASSERT_TRUE(component);
        EXPECT_TRUE(component->muzzleObj);
        EXPECT_FALSE(gun->activeSelf());
        EXPECT_EQ(m.GetSpriteWeapon(TypeWeapon::Knife, level)->name, "Knife_" + std::to_string(level));
        EXPECT_EQ(m.GetSpriteWeapon(TypeWeapon::Gun, level)->name, "Gun_" + std::to_string(level));
    }
    for (const auto& hat : s.hats.data) {
        ASSERT_TRUE(m.GetHat(hat->id)) << hat->name;
        EXPECT_FALSE(m.GetHat(hat->id)->activeSelf());
        EXPECT_TRUE(m.GetSprite(hat->name, TypeItem::Hat)) << hat->name;
    }
    for (const auto& pet : s.pets.data) {
        ASSERT_TRUE(m.GetPet(pet->id)) << pet->name;
        EXPECT_TRUE(m.GetSprite(pet->name, TypeItem::Pet)) << pet->name;
        const auto* follower = m.GetPet(pet->id)->GetComponent<game::Pet>();
        ASSERT_TRUE(follower) << pet->name;
        EXPECT_TRUE(follower->mAnim) << pet->name;
        EXPECT_EQ(follower->eyes.size(), 2u) << pet->name;
        EXPECT_FALSE(follower->trailsObj.empty()) << pet->name;
        // Holds both ways: a pet with "Dragon" in its name must have fire breath, and one without
        // it must not.
        EXPECT_EQ(static_cast<bool>(follower->fireBreath), pet->name.find("Dragon") != std::string::npos) << pet->name;
    }
    for (const auto& skin : s.skins.data) {
        ASSERT_TRUE(m.GetTexture(skin->id)) << skin->name;
        EXPECT_TRUE(m.GetSprite(skin->name, TypeItem::Skin)) << skin->name;
    }
    // No model for an id the catalogue lacks: nothing is worn.
    EXPECT_EQ(m.GetHat(0), nullptr);
}

// Takes each pool through the same life: empty, one model built, the same one returned again, bad
// keys refused, and the model rebuilt after its destruction.
TEST(Equipment, BuildsAModelOnlyWhenFirstLookedUpAndOnce) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    Stocked s;
    game::GameManager& m = *s.manager;
    struct Pool {
        const char* what;
        std::function<engine::GameObject*(int32_t)> get;
        // References, so that the checks see the manager's own list fill up; a copy taken with the
        // table would stay empty.
        const std::vector<engine::Ref<engine::GameObject>>& list;
        const engine::Ref<engine::Transform>& root;
        int32_t key, missing;
    };
    // Hats and pets are found by catalogue id, where 0 is unused; weapons by index, where 0 to 9
    // are valid, so 10 is the first one missing.
    const Pool pools[] = {
        {"hat", [&](int32_t id) { return m.GetHat(id); }, m.listHatsModels, m.rootHats, s.hats.data.back()->id, 0},
        {"pet", [&](int32_t id) { return m.GetPet(id); }, m.listPetsModels, m.rootPets, s.pets.data.back()->id, 0},
        {"knife", [&](int32_t i) { return m.GetKnife(i); }, m.listKnife, m.rootKnife, 4, 10},
        {"gun", [&](int32_t i) { return m.GetGun(i); }, m.listGun, m.rootGun, 4, 10},
    };
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.what);
        // Must come before the first look-up, as it shows that stocking alone builds no model.
        EXPECT_TRUE(pool.list.empty());
        engine::GameObject* model = pool.get(pool.key);
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->activeSelf());
        EXPECT_EQ(model->transform()->Parent(), pool.root.Get());
        EXPECT_EQ(pool.get(pool.key), model);
        EXPECT_EQ(pool.get(pool.missing), nullptr);
        EXPECT_EQ(pool.get(-1), nullptr);
        size_t built = 0;
        // Counts the entries that hold a model, so empty slots do not matter. It follows the
        // look-ups of bad keys, which shows that those built nothing either.
        for (const auto& entry : pool.list) built += static_cast<bool>(entry);
        EXPECT_EQ(built, 1u);
        // One lost with a scene it was lent to is built again, not missing.
        engine::Destroy(model);
        world.Step(1.0f / 60.0f);
        engine::GameObject* again = pool.get(pool.key);
        // Only checked for being there, not for differing from the old pointer, since a new object
        // may reuse the freed address.
        ASSERT_TRUE(again);
        EXPECT_EQ(again->transform()->Parent(), pool.root.Get());
    }
}

TEST(Equipment, WithoutAGpuTheIconsStayBlankPlaceholders) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    Stocked s;
    world.Step(1.0f / 60.0f);
    const auto sprite = s.manager->GetSprite(s.hats.data.front()->name, TypeItem::Hat);
    ASSERT_TRUE(sprite && sprite->texture);
    const auto& icon = sprite->texture;
    EXPECT_EQ(icon->width(), content::IconStudio::SIZE);
    EXPECT_TRUE(Blank(*icon));
}

// Supplies the GL context and the world, so its tests create no World of their own.
class IconPixels : public rendertest::GlTest {};

TEST_F(IconPixels, AreTheModelOnATransparentGround) {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    Stocked s;
    world->Step(1.0f / 60.0f);
    // One of each kind of icon. Holding the sprites across the next step lets their textures be
    // read after painting.
    const auto sprites = {s.manager->GetSprite(s.hats.data.front()->name, TypeItem::Hat),
                          s.manager->GetSprite(s.skins.data.front()->name, TypeItem::Skin),
                          s.manager->GetSpriteWeapon(TypeWeapon::Gun, 10)};
    world->Step(1.0f / 60.0f);  // painted on the frame after their look-up
    for (const auto& sprite : sprites) {
        ASSERT_TRUE(sprite && sprite->texture);
        SCOPED_TRACE(sprite->name);
        const auto& icon = sprite->texture;
        const int n = content::IconStudio::SIZE;
        // Two opposite corners must be clear, which a filled background would fail.
        EXPECT_EQ(icon->GetPixel(0, 0).a, 0);
        EXPECT_EQ(icon->GetPixel(n - 1, n - 1).a, 0);
        int covered = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) covered += icon->GetPixel(x, y).a > 0;
        // Framed to its box: even a thin gun covers a fair share of the square.
        EXPECT_GT(covered, n * n / 25);
    }
}

// Icons cost the launch nothing: each is painted only when first asked for,
// on the next frame, also when asked for while a scene is being built.
TEST_F(IconPixels, AreEachPaintedWhenFirstAskedFor) {
    // A studio of its own with just two icons, so that nothing else can ask for them.
    auto* studio = engine::GameObject::Create("IconStudio")->AddComponent<content::IconStudio>();
    const auto cube = [](engine::Transform* at) -> engine::GameObject* {
        return content::ModelKit::Part("Cube", at, engine::MeshBuilder::Box(), content::ModelKit::Lit())->gameObject();
    };
    // Add returns the very texture that is painted later, so both can be watched through these
    // handles.
    const auto first = studio->Add("First", cube), second = studio->Add("Second", cube);
    // A frame passes with nothing requested, which shows that adding an icon does not paint it.
    world->Step(1.0f / 60.0f);
    EXPECT_TRUE(Blank(*first));
    // Asked for while a scene is built, as a screen's builder asks.
    world->Instantiate([&] {
        studio->Request(*first);
        return engine::GameObject::Create("Screen");
    });
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(Blank(*first));
    // Still blank after a frame in which the other was painted: a request covers its own icon
    // alone.
    EXPECT_TRUE(Blank(*second));
    // The second icon was never requested by itself, so this call must be what gets it painted.
    studio->RequestAll();
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(Blank(*second));
}

}  // namespace
