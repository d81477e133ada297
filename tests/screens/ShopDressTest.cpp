#include <gtest/gtest.h>

#include <string>

#include "content/models/Equipment.h"
#include "content/scenes/ShopView.h"
#include "content/scenes/UpgradeView.h"
#include "engine/services/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataFolder.h"
#include "game/screens/ItemInShop.h"
#include "game/screens/ItemShopManager.h"
#include "game/screens/UpgradeWeapon.h"
#include "hunt/ShipLevelTest.h"

namespace {

game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

// The shipped catalogue with its pooled models and the shop as the start-up
// builds them, over the first hunt level.
class ShopDressTest : public ShipLevelTest {
protected:
    ShopDressTest() {
        manager->listHat = Catalogue("hats.json");
        manager->listSkin = Catalogue("skins.json");
        manager->listPet = Catalogue("pets.json");
        content::Equipment::Stock(*manager, manager->transform(), manager->listHat, manager->listSkin,
                                  manager->listPet);
        shop = content::ShopView::Build(*manager, manager->transform());
        upgrade = content::UpgradeView::Build(*manager, manager->transform());
        Step();
        shop->InitItem();
        Step(80);
    }

    game::ItemInShop* HatCell(const std::string& name) {
        for (size_t i = 0; i < shop->contentHats->ChildCount(); ++i)
            if (auto* c = shop->contentHats->GetChild(i)->gameObject()->GetComponent<game::ItemInShop>();
                c && c->item->name == name)
                return c;
        return nullptr;
    }
    // The hat models the player's figure shows, by name.
    std::vector<std::string> HatsShown() {
        std::vector<std::string> names;
        for (size_t i = 0; i < player->hatRoot->ChildCount(); ++i)
            if (engine::GameObject* o = player->hatRoot->GetChild(i)->gameObject(); o->activeInHierarchy())
                names.push_back(o->name);
        return names;
    }
    // Pooled hats shown anywhere but on a figure.
    std::vector<std::string> StrayHats() {
        std::vector<std::string> names;
        for (const auto& hat : manager->listHatsModels)
            if (hat->activeInHierarchy() && hat->transform()->Parent() == manager->rootHats.Get())
                names.push_back(hat->name);
        return names;
    }

    game::ItemShopManager* shop = nullptr;
    game::UpgradeWeapon* upgrade = nullptr;
};

TEST_F(ShopDressTest, TheCapWornInTheShopIsTheHatOfTheLevelAndOfTheNextRun) {
    Play(Level(1));
    manager->currentMoney = 10000;
    manager->ShowSkinScene();
    Step();
    game::ItemInShop* cap = HatCell("Cap");
    ASSERT_TRUE(cap);
    cap->OnClickReview();
    cap->OnClickBuy();
    cap->OnClickEquip();
    Step();
    shop->OnClickBack();
    Step(2);
    const std::vector<std::string> capOnly{std::to_string(cap->item->id)};
    EXPECT_EQ(HatsShown(), capOnly);
    EXPECT_TRUE(StrayHats().empty());

    // The next level, as a win leads there, then a new run that reads the save.
    player->ReturnObject();
    Play(Level(2));
    EXPECT_EQ(HatsShown(), capOnly);
    EXPECT_TRUE(StrayHats().empty());
    player->ReturnObject();
    manager->currentHat = 0;
    manager->LoadData();
    Play(Level(1));
    EXPECT_EQ(HatsShown(), capOnly);
    EXPECT_TRUE(StrayHats().empty());
}

// The weapon screen's figure holds the very knife the player carries, and
// hands it back to the pool as the screen closes.
TEST_F(ShopDressTest, ThePlayerCarriesItsWeaponAgainAfterTheWeaponScreen) {
    Play(Level(1));
    const engine::Ref<engine::GameObject> knife = manager->GetKnife(0);
    ASSERT_TRUE(knife);
    ASSERT_EQ(knife->transform()->Parent(), player->weaponRoot.Get());
    manager->ShowUpgradeScene();
    Step();
    upgrade->OnClickBack();
    Step();
    EXPECT_EQ(knife->transform()->Parent(), player->weaponRoot.Get());
    EXPECT_TRUE(knife->activeSelf());  // the hand that holds it shows only as it strikes
}

// The shop as a person uses it: the money shows, a tap on a greyed BUY buys
// nothing, and once the money covers the price the same tap buys the item
// and the money shown goes down.
TEST_F(ShopDressTest, AGreyedBuyDoesNotBuyAndTheMoneyShownFollowsAPurchase) {
    Play(Level(1));
    manager->currentMoney = 1199;
    manager->ShowSkinScene();
    Step(10);
    game::ItemInShop* witch = HatCell("Witch");  // price 1200, in the first row
    ASSERT_TRUE(witch);
    engine::Text* money = nullptr;
    for (auto* text : shop->root->GetComponentsInChildren<engine::Text>())
        if (text->gameObject()->name == "TxtCurrentMoney") money = text;
    ASSERT_TRUE(money);
    EXPECT_EQ(money->text, "1199");
    auto tapBuy = [&] {
        const glm::vec2 at = engine::RectTransform::Of(witch->buyButton->gameObject())->ScreenCenter();
        input.Tap(at);
        Step(10);
    };
    EXPECT_FALSE(witch->buyButton->interactable);
    tapBuy();
    EXPECT_FALSE(witch->item->unlocked);
    EXPECT_EQ(manager->currentMoney, 1199);
    EXPECT_FALSE(shop->shopObj->activeSelf());  // a greyed button says it already
    manager->currentMoney = 1300;
    Step();
    tapBuy();
    EXPECT_TRUE(witch->item->unlocked);
    EXPECT_EQ(manager->currentMoney, 100);
    EXPECT_EQ(money->text, "100");
}

}  // namespace
