/*
 * Exercises the shop screen over a hand-built shop: how cells are made and ordered, and what
 * buying, ads, equipping and trying on do to the money, the item lists, the saved preferences and
 * the preview figure. The fixture fills the manager with catalogues and pooled models, then wires
 * a shop whose cells come from a small template. Apart from the tests of building and ordering,
 * each test calls BuildAndOpen, looks cells up by item id and calls their handlers directly, with
 * no taps through the input. The results are read from the manager, the cells' own widgets and the
 * children left under the pool roots.
 */
#include <unistd.h>

#include <filesystem>
#include <set>

#include "../core/CoreTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/screens/ItemInShop.h"
#include "game/screens/ItemShopManager.h"
#include "game/screens/PreviewModel.h"

namespace {

using engine::GameObject;
using engine::Transform;
using game::ItemInShop;
using game::TypeItem;

GameObject* Child(const char* name, Transform* parent) { return GameObject::Create(name, parent); }

// The widget gets an object of its own, so switching that object off hides no sibling widget.
template <class W>
W* Widget(const char* name, Transform* parent) {
    return Child(name, parent)->AddComponent<W>();
}

// A shop in the persistent hierarchy with its preview, and pooled hat and
// pet models named by id, as the start-up builds them.
class ShopTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Each entry gives id, name, unlocked and the ads still to watch, so Bow is a locked hat
        // that three ads unlock. The names matter as much as the ids: "Witch" and the two BiNgo
        // names decide the order the cells take, and "Witch" stands in all three lists.
        manager->listHat = Items({{0, "Cap", false, 1}, {1, "Horns", false, 1}, {2, "Witch", false, 2},
                                  {3, "Halo", false, 1}, {4, "Crown", false, 1}, {5, "BiNgo", false, 1},
                                  {6, "Bow", false, 3}});
        manager->listSkin = Items({{0, "Red", true, 0}, {1, "Blue", false, 1}, {2, "Witch", false, 1}});
        manager->listPet = Items({{1, "Dog", false, 1}, {2, "Witch", false, 1}, {3, "GlassBiNgo", false, 1}});
        manager->rootHats = Child("Hats", nullptr)->transform();
        manager->rootPets = Child("Pets", nullptr)->transform();
        // Models start at id 1, so id n sits at index n - 1 and hat 0 has no model. They wait
        // inactive under their pool root, and the tests count that root's children to learn how
        // many are on loan.
        for (int id = 1; id <= 6; ++id) {
            manager->listHatsModels.push_back(Child(std::to_string(id).c_str(), manager->rootHats.Get()));
            manager->listHatsModels.back()->SetActive(false);
        }
        for (int id = 1; id <= 3; ++id) {
            manager->listPetsModels.push_back(Child(std::to_string(id).c_str(), manager->rootPets.Get()));
            manager->listPetsModels.back()->SetActive(false);
        }

        GameObject* shopRoot = Child("Shop", nullptr);
        shop = shopRoot->AddComponent<game::ItemShopManager>();
        shop->root = Child("Root", shopRoot->transform());
        shop->root->SetActive(false);
        shop->shopObj = Child("NotEnoughMoney", shopRoot->transform());
        // The box starts hidden, so a test that finds it active knows that a refused purchase
        // opened it.
        shop->shopObj->SetActive(false);
        shop->contentHats = Child("Hats", shop->root->transform())->transform();
        shop->contentSkins = Child("Skins", shop->root->transform())->transform();
        shop->contentPets = Child("Pets", shop->root->transform())->transform();
        // The new cell has to be parented to the content it is given, because the tests find cells
        // by walking that content's children. The price, the ad count and the two paying buttons
        // sit under the buy group, equip and remove under the use group, so showing one group and
        // hiding the other changes what the cell offers.
        shop->itemTemplate = [](Transform* content) {
            GameObject* o = Child("Cell", content);
            auto* cell = o->AddComponent<ItemInShop>();
            cell->buyGroup = Child("Buy", o->transform());
            cell->useGroup = Child("Use", o->transform());
            cell->border = Child("Border", o->transform());
            cell->border->SetActive(false);
            cell->txtPrice = Widget<engine::Text>("Price", cell->buyGroup->transform());
            cell->txtNumAd = Widget<engine::Text>("Ads", cell->buyGroup->transform());
            cell->buyButton = Widget<engine::Button>("BuyButton", cell->buyGroup->transform());
            cell->adsButton = Widget<engine::Button>("AdsButton", cell->buyGroup->transform());
            cell->icon = Widget<engine::Image>("Icon", o->transform());
            cell->equipButton = Widget<engine::Button>("Equip", cell->useGroup->transform());
            cell->removeButton = Widget<engine::Button>("Remove", cell->useGroup->transform());
            return cell;
        };
        // The figure hangs beside the shop's root, not under it, so hiding the root does not
        // deactivate the figure.
        GameObject* figure = Child("Preview", shopRoot->transform());
        preview = figure->AddComponent<game::PreviewModel>();
        body = Child("Body", figure->transform())
                   ->AddComponent<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
        // The body now carries two materials, and the skin test follows both of them.
        body->sharedMaterials.push_back(std::make_shared<engine::Material>());
        preview->bodyRender = body;
        preview->hatRoot = Child("HatRoot", figure->transform())->transform();
        preview->petRoot = Child("PetRoot", figure->transform())->transform();
        preview->weaponRoot = Child("WeaponRoot", figure->transform())->transform();
        shop->previewModel = preview;
        Step();
    }

    // Builds every cell, one a frame, and opens the shop.
    void BuildAndOpen() {
        // InitItem makes the first cell at once and each later frame adds one, so the 7 + 3 + 3 =
        // 13 cells need 12 more frames. Twenty leaves some slack, but a much longer catalogue
        // would need a larger count here.
        shop->InitItem();
        for (int i = 0; i < 20; ++i) Step();
        shop->Show();
    }
    // Gives the first cell with that id, or null when there is none. Ids repeat between hats,
    // skins and pets, so the content picks the kind. Each child must be a cell that already has
    // its item, since neither pointer is checked.
    ItemInShop* CellOf(Transform* content, int id) {
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* c = content->GetChild(i)->gameObject()->GetComponent<ItemInShop>(); c->item->id == id) return c;
        return nullptr;
    }
    std::vector<int> Order(Transform* content) {
        std::vector<int> ids;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            ids.push_back(content->GetChild(i)->gameObject()->GetComponent<ItemInShop>()->item->id);
        return ids;
    }
    std::string SavedList(std::string_view key) { return engine::PlayerPrefs::GetString(key, ""); }

    game::ItemShopManager* shop = nullptr;
    game::PreviewModel* preview = nullptr;
    engine::MeshRenderer* body = nullptr;
};

TEST_F(ShopTest, CellsAreBuiltOneAFrameSpareOnesFirst) {
    GameObject* spare = Child("Spare", nullptr);
    spare->AddComponent<ItemInShop>();
    shop->pools.push_back(spare);
    shop->InitItem();
    // No frame has passed yet, so this first cell comes from the InitItem call itself.
    ASSERT_EQ(shop->contentHats->ChildCount(), 1u);
    EXPECT_EQ(shop->contentHats->GetChild(0)->gameObject(), spare) << "the spare cell is reused";
    EXPECT_TRUE(shop->pools.empty());
    Step();
    EXPECT_EQ(shop->contentHats->ChildCount(), 2u);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(shop->contentHats->ChildCount(), 7u);
    EXPECT_EQ(shop->contentSkins->ChildCount(), 3u);
    EXPECT_EQ(shop->contentPets->ChildCount(), 3u);
}

TEST_F(ShopTest, SpecialNamesComeFirstTheSameOnEveryOpening) {
    BuildAndOpen();
    // Closing and reopening must not sort differently: moving special cells to the front again,
    // one by one, could swap hats 5 and 2 on each opening.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        // BiNgo (5) leads, Witch (2) follows, and the other hats keep their catalogue order. Among
        // the pets GlassBiNgo (3) moves ahead, while Witch stays behind Dog.
        EXPECT_EQ(Order(shop->contentHats.Get()), (std::vector<int>{5, 2, 0, 1, 3, 4, 6}));
        EXPECT_EQ(Order(shop->contentSkins.Get()), (std::vector<int>{2, 0, 1}));
        EXPECT_EQ(Order(shop->contentPets.Get()), (std::vector<int>{3, 1, 2})) << "a Witch pet stays put";
        shop->OnClickBack();
        shop->Show();
    }
}

TEST_F(ShopTest, BuyingNeedsThePriceAndUnlocksWithoutEquipping) {
    struct Case {
        int money;
        bool bought;
    };
    // The exact price must be enough and one coin less must not.
    for (const Case c : {Case{300, true}, Case{299, false}}) {
        SCOPED_TRACE(c.money);
        // Both cases share one fixture, so the hat bought in the first has to be locked again
        // before the second tries to buy it.
        manager->listHat.data[3]->unlocked = false;
        shop->shopObj->SetActive(false);
        BuildAndOpen();
        ItemInShop* halo = CellOf(shop->contentHats.Get(), 3);  // price 300
        manager->currentMoney = c.money;
        halo->OnClickBuy();
        EXPECT_EQ(manager->listHat.data[3]->unlocked, c.bought);
        EXPECT_EQ(manager->currentMoney, c.bought ? 0 : c.money);
        EXPECT_EQ(shop->shopObj->activeSelf(), !c.bought);
        EXPECT_EQ(halo->useGroup->activeSelf(), c.bought);
        EXPECT_EQ(manager->currentHat, 0);
        if (c.bought) {
            // The default of -1 tells a missing save from a saved 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_MONEY, -1), 0);
            // The search needs id, name and unlocked to be saved side by side, in this order and
            // without spaces.
            EXPECT_NE(SavedList(game::Constant::KEY_SAVE_HAT).find(R"("id":3,"name":"Halo","unlocked":true)"),
                      std::string::npos);
        }
    }
}

// A BUY the money does not cover is greyed, and turns usable the frame the money covers it.
TEST_F(ShopTest, ABuyTheMoneyDoesNotCoverIsGreyed) {
    // 399 covers the 300 of Halo and is one short of the 400 of Crown.
    manager->currentMoney = 399;
    BuildAndOpen();
    ItemInShop* halo = CellOf(shop->contentHats.Get(), 3);   // price 300
    ItemInShop* crown = CellOf(shop->contentHats.Get(), 4);  // price 400
    EXPECT_TRUE(halo->buyButton->interactable);
    EXPECT_FALSE(crown->buyButton->interactable);
    // 399 - 300 leaves 99, one short of the cheapest locked hat. The buttons are read after a
    // further frame, here and after the money is set to 400.
    halo->OnClickBuy();  // 99 left
    Step();
    EXPECT_FALSE(CellOf(shop->contentHats.Get(), 1)->buyButton->interactable);  // price 100
    manager->currentMoney = 400;
    Step();
    EXPECT_TRUE(crown->buyButton->interactable);
}

TEST_F(ShopTest, AdsCountDownAndTheLastOneUnlocks) {
    BuildAndOpen();
    ItemInShop* bow = CellOf(shop->contentHats.Get(), 6);
    ItemInShop* halo = CellOf(shop->contentHats.Get(), 3);
    // Bow starts at three ads. Two finished ones leave numAds at 1 and numAdsWatched at 2 with the
    // hat still locked, and the third unlocks it.
    bow->OnWatchAdsDone();
    bow->OnWatchAdsDone();
    EXPECT_EQ(bow->item->numAds, 1);
    EXPECT_FALSE(bow->item->unlocked);
    EXPECT_EQ(bow->txtNumAd->text, "1");
    EXPECT_NE(SavedList(game::Constant::KEY_SAVE_HAT).find(R"("numAds":1,"numAdsWatched":2)"), std::string::npos);
    bow->OnWatchAdsDone();
    EXPECT_TRUE(bow->item->unlocked);
    EXPECT_EQ(bow->item->numAdsWatched, 3);
    EXPECT_EQ(halo->item->numAds, 1) << "only the asking cell is paid";
    EXPECT_FALSE(halo->item->unlocked);
}

TEST_F(ShopTest, TheBonusItemIsRedrawnOnlyWhenKindAndNameMatch) {
    // "Witch" is both a hat and a skin; the bonus item is the skin.
    manager->currentItemBonus = "Witch";
    // The two Witch items also share id 2, so neither name nor id tells them apart, only the kind.
    manager->currentTypeItem = TypeItem::Skin;
    BuildAndOpen();
    CellOf(shop->contentHats.Get(), 2)->GetItem();
    EXPECT_EQ(manager->currentItemBonus, "Witch");
    EXPECT_EQ(manager->currentTypeItem, TypeItem::Skin);
    Script({0});
    CellOf(shop->contentSkins.Get(), 2)->GetItem();
    EXPECT_EQ(draws->spans.size(), 1u) << "a new bonus item was drawn";
    // The name or the kind alone may stay the same, but the pair of Witch and Skin must be gone.
    EXPECT_NE(manager->currentItemBonus == "Witch" && manager->currentTypeItem == TypeItem::Skin, true);
}

TEST_F(ShopTest, EquipAndRemoveSurviveARestart) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("shop_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The block ends this store's life before the same folder is opened again, so the values
        // checked below have to come from what was written there.
        engine::ScopedPlayerPrefs disk{engine::PrefStore::Open(folder.string())};
        for (auto& item : manager->listHat.data) item->unlocked = true;
        for (auto& item : manager->listPet.data) item->unlocked = true;
        // A pet is worn from the start, so that the remove further down has something to take off.
        manager->currentPet = 1;
        BuildAndOpen();
        ItemInShop* a = CellOf(shop->contentHats.Get(), 1);
        ItemInShop* b = CellOf(shop->contentHats.Get(), 4);
        a->OnClickEquip();
        b->OnClickEquip();
        EXPECT_TRUE(a->equipButton->gameObject()->activeSelf()) << "A can be equipped again";
        EXPECT_TRUE(b->removeButton->gameObject()->activeSelf());
        EXPECT_EQ(preview->currentHat->name, "4");
        CellOf(shop->contentPets.Get(), 1)->OnClickRemove();
        EXPECT_EQ(preview->currentPet.Get(), nullptr);
    }
    engine::ScopedPlayerPrefs reopened{engine::PrefStore::Open(folder.string())};
    // Hat 4 was equipped last, and a pet of 0 means none is worn. Reading with -1 as the default
    // shows up a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_HAT, -1), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_PET, -1), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(ShopTest, ClosingHandsBackEveryBorrowedModel) {
    manager->currentHat = 1;
    manager->currentPet = 2;
    BuildAndOpen();
    // Hat 1 is worn as the shop opens, then four more are tried on. Each has to go back before the
    // next is taken, so only hat 2 is out and 6 - 1 = 5 remain in the pool.
    for (int id : {3, 5, 6, 2}) CellOf(shop->contentHats.Get(), id)->OnClickReview();
    CellOf(shop->contentPets.Get(), 3)->OnClickReview();
    EXPECT_EQ(preview->currentHat->name, "2");
    EXPECT_EQ(manager->rootHats->ChildCount(), 5u);
    shop->OnClickBack();
    EXPECT_EQ(manager->rootHats->ChildCount(), 6u);
    EXPECT_EQ(manager->rootPets->ChildCount(), 3u);
    EXPECT_EQ(preview->currentHat.Get(), nullptr);
    EXPECT_EQ(manager->currentHat, 1) << "trying on equips nothing";
}

TEST_F(ShopTest, TryingOnAThousandSkinsKeepsTheMaterialsFlat) {
    for (int id = 0; id < 3; ++id)
        manager->listTextureSkin.push_back(std::make_shared<engine::Texture>(2, 2, std::to_string(id)));
    BuildAndOpen();
    // Holding these shared pointers keeps the first materials alive, so a new material cannot take
    // a freed address and pass for one already seen.
    const auto first = body->sharedMaterials;
    std::set<const engine::Material*> seen;
    for (int i = 0; i < 1000; ++i) {
        // The ids cycle through 0, 1 and 2. The last round has i = 999, which is skin 0, so the
        // body must end with the texture at index 0.
        CellOf(shop->contentSkins.Get(), i % 3)->OnClickReview();
        for (const auto& m : body->sharedMaterials) seen.insert(m.get());
    }
    EXPECT_EQ(seen.size(), first.size()) << "the same copies every time";
    EXPECT_EQ(body->sharedMaterials, first);
    EXPECT_EQ(body->sharedMaterials[0]->mainTexture(), manager->listTextureSkin[999 % 3]);
}

}  // namespace
