/*
 * Exercises the upgrade screen, where a knife row and a gun row raise weapon levels for money or
 * by watching videos, and the button that unlocks weapon choice in a level. The fixture pools the
 * weapon models, wires both rows to one toggle group and leaves the screen closed. A test sets the
 * manager's weapons and money first, then calls Open, then drives a row or the screen directly. It
 * checks the manager's weapon state, the row's widgets, the saved preferences and which model the
 * preview has borrowed. The weapon button test builds its own objects and leaves the screen shut.
 */
#include <string>

#include "../core/CoreTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Constant.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/PreviewModel.h"
#include "game/screens/UpgradeItem.h"
#include "game/screens/UpgradeWeapon.h"
#include "game/screens/WeaponButton.h"

namespace {

using engine::GameObject;
using engine::Transform;
using game::TypeWeapon;
using game::UpgradeItem;

GameObject* Child(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }

template <class W>
W* Widget(const char* name, Transform* parent) {
    return Child(name, parent)->AddComponent<W>();
}

// The upgrade screen with a knife row and a gun row sharing a toggle group,
// and ten knives and ten guns pooled by level.
class UpgradeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        manager->rootKnife = Child("Knives", nullptr)->transform();
        manager->rootGun = Child("Guns", nullptr)->transform();
        // Index i holds the model for level i + 1, so listKnife[1] is the level-2 knife. All start
        // inactive under their own root, whose child count shows whether one is on loan.
        for (int i = 0; i < 10; ++i) {
            manager->listKnife.push_back(Child("Knife" + std::to_string(i), manager->rootKnife.Get()));
            manager->listGun.push_back(Child("Gun" + std::to_string(i), manager->rootGun.Get()));
            manager->listKnife.back()->SetActive(false);
            manager->listGun.back()->SetActive(false);
        }
        GameObject* o = Child("Upgrade", nullptr);
        screen = o->AddComponent<game::UpgradeWeapon>();
        screen->root = Child("Root", o->transform());
        screen->shopObj = Child("NotEnoughMoney", o->transform());
        screen->shopObj->SetActive(false);
        // The figure sits under the screen's root, so it is hidden and shown together with the
        // screen.
        GameObject* figure = Child("Preview", screen->root->transform());
        preview = figure->AddComponent<game::PreviewModel>();
        preview->weaponRoot = Child("Hand", figure->transform())->transform();
        screen->previewModel = preview;
        auto* group = Child("Group", screen->root->transform())->AddComponent<engine::ToggleGroup>();
        // The order matters, because the tests take rows[0] as the knife and rows[1] as the gun.
        for (TypeWeapon type : {TypeWeapon::Knife, TypeWeapon::Gun}) {
            GameObject* r = Child("Row", screen->root->transform());
            auto* row = r->AddComponent<UpgradeItem>();
            row->type = type;
            row->buttonAds = Widget<engine::Button>("Ads", r->transform());
            // The row keeps the money button as a game object but the ads button as a component,
            // so a test has to fetch the Button to read whether it is usable.
            row->buttonMoney = Widget<engine::Button>("Buy", r->transform())->gameObject();
            row->ligt = Child("Light", r->transform());
            row->ligt->SetActive(false);
            row->sliderEXP = Widget<engine::Slider>("Exp", r->transform());
            row->txtLevel = Widget<engine::Text>("Level", r->transform());
            row->txtPrice = Widget<engine::Text>("Price", r->transform());
            row->mToggle = Widget<engine::Toggle>("Carry", r->transform());
            // The shared group lets only one weapon be marked as carried: switching one toggle on
            // switches the other off. The listener passes each change on to its own row.
            row->mToggle->SetGroup(group);
            row->mToggle->onValueChanged.AddListener([row](bool on) { row->OnClickReview(on); });
            rows.push_back(row);
            screen->arrayUpgradeItems.push_back(row);
        }
        screen->root->SetActive(false);
        Step();
    }
    // The frame after Show lets per-frame updates run before a test reads the rows. Weapons and
    // money should be set before this call.
    void Open() {
        screen->Show();
        Step();
    }

    game::UpgradeWeapon* screen = nullptr;
    game::PreviewModel* preview = nullptr;
    std::vector<UpgradeItem*> rows;  // knife, gun
};

TEST_F(UpgradeTest, ALevelCostsItsMaxExpAndDropsTheExperienceGathered) {
    struct Case {
        int level, exp, money;
        bool bought;
    };
    // Level 1 costs 800, so 799 is refused and 800 is enough. At level 3 the 2400 experience
    // already gathered gives no discount: the full 3200 is paid and the money ends at 0. Level 9
    // is the last that can be raised.
    const Case cases[] = {{1, 0, 799, false}, {1, 0, 800, true}, {3, 2400, 3200, true}, {9, 0, 15000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " money " << c.money);
        // The fields are type, level, experience gathered and experience needed, and the last has
        // to match the table entry for the level.
        manager->currentKnife = {TypeWeapon::Knife, c.level, c.exp, game::Constant::EXP_WEAPON[c.level]};
        manager->currentMoney = c.money;
        // The refused first case leaves this box open, so it is closed before each case.
        screen->shopObj->SetActive(false);
        Open();
        rows[0]->OnClickUpgrade();
        const int level = c.bought ? c.level + 1 : c.level;
        EXPECT_EQ(manager->currentKnife.level, level);
        EXPECT_EQ(manager->currentMoney, c.bought ? 0 : c.money);
        EXPECT_EQ(screen->shopObj->activeSelf(), !c.bought);
        EXPECT_EQ(rows[0]->txtLevel->text, "LEVEL " + std::to_string(level));
        // This is read for level 10 too, so the table needs an entry there although nothing more
        // can be bought.
        EXPECT_EQ(rows[0]->txtPrice->text, std::to_string(game::Constant::EXP_WEAPON[level]));
        if (c.bought) {
            EXPECT_EQ(manager->currentKnife.currentExp, 0);
            EXPECT_FLOAT_EQ(rows[0]->sliderEXP->value(), 0.0f);
        }
        // At the top level both upgrade buttons go.
        EXPECT_EQ(rows[0]->buttonMoney->activeSelf(), level < 10);
        EXPECT_EQ(rows[0]->buttonAds->gameObject()->activeSelf(), level < 10);
    }
}

// A level the money does not cover is greyed, from the moment it stops covering it.
TEST_F(UpgradeTest, ALevelTheMoneyDoesNotCoverIsGreyed) {
    auto buyable = [](UpgradeItem* row) { return row->buttonMoney->GetComponent<engine::Button>()->interactable; };
    manager->currentKnife = {TypeWeapon::Knife, 1, 0, 800};
    manager->currentGun = {TypeWeapon::Gun, 3, 0, 3200};
    // 1000 covers the knife's 800 but not the gun's 3200.
    manager->currentMoney = 1000;
    Open();
    EXPECT_TRUE(buyable(rows[0]));
    EXPECT_FALSE(buyable(rows[1]));
    rows[0]->OnClickUpgrade();  // 200 left, the next knife level costs 1600
    // No frame passes between the click and this check, so the click itself must refresh the
    // button. Money set from outside, as below, is checked after a frame.
    EXPECT_FALSE(buyable(rows[0]));
    manager->currentMoney = 3200;
    Step();
    EXPECT_TRUE(buyable(rows[0]));
    EXPECT_TRUE(buyable(rows[1]));
}

TEST_F(UpgradeTest, AVideoAddsItsExperienceAndCarriesTheRestOverUpToTheTop) {
    // The gun lacks 400 experience for the next level. One video gives 800, so 5600 + 800 - 6000
    // leaves 400 at level 6, where the next level costs 7200.
    manager->currentGun = {TypeWeapon::Gun, 5, 5600, 6000};
    Open();
    screen->OnWatchAds(TypeWeapon::Gun);
    EXPECT_EQ(manager->currentGun.level, 6);
    EXPECT_EQ(manager->currentGun.currentExp, 400);
    EXPECT_EQ(rows[1]->txtPrice->text, "7200");

    manager->currentGun = {TypeWeapon::Gun, 10, 0, game::Constant::EXP_WEAPON[10]};
    // Repeated videos at the top must not push the level past 10, the last one with a pooled
    // model.
    for (int i = 0; i < 5; ++i) screen->OnWatchAds(TypeWeapon::Gun);
    EXPECT_EQ(manager->currentGun.level, 10) << "no level past the top";
}

TEST_F(UpgradeTest, ALevelUpCarriesThatWeaponAndTheTogglesShowIt) {
    // The gun is carried at first, so a switch to the knife can only come from the upgrade below.
    manager->currentWeapon = static_cast<int>(TypeWeapon::Gun);
    manager->currentMoney = 800;
    Open();
    ASSERT_TRUE(rows[1]->mToggle->isOn());
    rows[0]->OnClickUpgrade();
    EXPECT_EQ(manager->currentWeapon, static_cast<int>(TypeWeapon::Knife));
    EXPECT_TRUE(rows[0]->mToggle->isOn());
    EXPECT_FALSE(rows[1]->mToggle->isOn());
    EXPECT_EQ(preview->currentWeapon.Get(), manager->listKnife[1].Get()) << "the level-2 knife in hand";
    // The knife is stored as 0, so the default of -1 is needed to tell a saved knife from a
    // missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_CURRENT_WEAPON, -1), 0);
    EXPECT_TRUE(rows[0]->ligt->activeSelf());
    // The light goes out by itself as frames pass, with no further call on the row.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_FALSE(rows[0]->ligt->activeSelf()) << "the light goes after half a second";
}

TEST_F(UpgradeTest, ThePreviewReturnsTheWeaponItHoldsWhateverIsCarried) {
    Open();
    // The carried knife has left the pool for the preview's hand.
    EXPECT_EQ(manager->rootKnife->ChildCount(), 9u);
    // The carried weapon changes under the preview's feet.
    manager->currentWeapon = static_cast<int>(TypeWeapon::Gun);
    // The preview has to return the model it really holds. Going by the carried weapon instead
    // would look for a gun, and the knife would be missing from its root.
    screen->OnClickBack();
    EXPECT_EQ(manager->rootKnife->ChildCount(), 10u);
    EXPECT_EQ(manager->rootGun->ChildCount(), 10u);
}

TEST_F(UpgradeTest, TheWeaponButtonUnlocksAtItsLevelOnce) {
    struct Case {
        int level;
        bool stored, locked, popup;
    };
    // Level 9 is too early and level 10 unlocks with a popup. At level 3 a stored choice keeps the
    // button open without announcing it again.
    const Case cases[] = {{9, false, true, false}, {10, false, false, true}, {3, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Unlocking writes this key, so what the level 10 case leaves behind must be cleared
        // before the next case.
        engine::PlayerPrefs::DeleteKey(game::Constant::KEY_CURRENT_WEAPON);
        if (c.stored) engine::PlayerPrefs::SetInt(game::Constant::KEY_CURRENT_WEAPON, 1);
        GameObject* lv = Child("LevelManager", nullptr);
        auto* level = lv->AddComponent<game::LevelManager>();
        // The component is there for its level number only, so it is disabled before a frame runs.
        level->SetEnabled(false);
        level->level = c.level;
        GameObject* b = Child("ButtonWeapon", nullptr);
        auto* button = b->AddComponent<game::WeaponButton>();
        button->mask = Child("Mask", b->transform());
        button->textUnlock = Child("TextUnlock", b->transform());
        button->popupUnlock = Child("Popup", b->transform());
        button->popupUnlock->SetActive(false);
        button->mButton = b->AddComponent<engine::Button>();
        Step();
        EXPECT_EQ(button->mask->activeSelf(), c.locked);
        EXPECT_EQ(button->mButton->interactable, !c.locked);
        EXPECT_EQ(button->popupUnlock->activeSelf(), c.popup);
        // The key exists after an unlock as well as with a stored choice, which is what keeps the
        // popup from coming back.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(game::Constant::KEY_CURRENT_WEAPON), !c.locked);
        // The marker text reads back as the knife.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_CURRENT_WEAPON, 0), c.stored ? 1 : 0);
        // Both objects go, and a frame passes, before the next case builds its own, so that two
        // level managers never stand side by side.
        engine::Destroy(lv);
        engine::Destroy(b);
        Step();
    }
}

}  // namespace
