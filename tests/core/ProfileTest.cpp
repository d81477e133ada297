/*
 * Checks how a saved profile is read, repaired, given defaults and written back. A test first
 * stores preferences, then builds an ItemDataManager from shipped lists in JSON text and calls its
 * LoadData, which fills the manager's fields as well. Calling LoadData on the manager alone reads
 * the stored keys again. Results are compared as JSON texts, as single fields, or as stored keys,
 * where the difference between an absent key and an empty or zero one matters.
 */
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <string>

#include "CoreTest.h"
#include "engine/core/Debug.h"
#include "engine/services/Json.h"
#include "game/core/Constant.h"
#include "game/core/DataFolder.h"
#include "game/core/ItemDataManager.h"

namespace {

using engine::PlayerPrefs;
using game::ItemData;
using game::ListItemData;
using game::TypeItem;
using game::TypeWeapon;
using game::Weapon;

class ProfileTest : public CoreTest {
protected:
    // Takes the shipped lists as texts, just as the data files hold them; {} stands for a list
    // without items. Loading is left to the caller, who may want to store preferences or keep the
    // catalogue for comparison.
    game::ItemDataManager* Catalogue(const std::string& hats, const std::string& skins, const std::string& pets) {
        auto* catalogue = Add<game::ItemDataManager>("ItemDataManager");
        catalogue->hatData = hats;
        catalogue->skinData = skins;
        catalogue->petData = pets;
        return catalogue;
    }
    // Uses the real data files, so tests built on it also depend on their content.
    game::ItemDataManager* ShippedCatalogue() {
        return Catalogue(*game::DataFolder::ReadText("items/hats.json"),
                         *game::DataFolder::ReadText("items/skins.json"),
                         *game::DataFolder::ReadText("items/pets.json"));
    }
};

// Many checks compare whole texts, so member order and the absence of spaces are part of the saved
// format.
TEST_F(ProfileTest, RecordsUseTheCompactFormInDeclarationOrder) {
    const ListItemData hats = Items({{1, "Cap", false, 1}});
    hats.data[0]->price = 500;
    EXPECT_EQ(engine::ToJson(hats),
              R"({"data":[{"id":1,"name":"Cap","unlocked":false,"price":500,"numAds":1,"numAdsWatched":0}]})");
    EXPECT_EQ(engine::ToJson(Weapon{}), R"({"type":0,"level":1,"currentExp":0,"maxExp":)" +
                                            std::to_string(game::Constant::MAX_EXP_NEW_WEAPON) + "}");

    // Members the record does not know, extra and v, are skipped, and those the text lacks take
    // their defaults, such as id 0 and price 0.
    const auto read = engine::FromJson<ListItemData>(R"({"data":[{"name":"Owl","extra":[1,2],"numAds":4}],"v":2})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->data.size(), 1u);
    EXPECT_EQ(engine::ToJson(*read->data[0]),
              R"({"id":0,"name":"Owl","unlocked":false,"price":0,"numAds":4,"numAdsWatched":0})");
    // One element that is no object, or data that is no array, makes the whole read fail instead
    // of giving a partial list.
    EXPECT_FALSE(engine::FromJson<ListItemData>(R"({"data":[3]})"));
    EXPECT_FALSE(engine::FromJson<ListItemData>(R"({"data":{"id":1}})"));
}

TEST_F(ProfileTest, FirstStartWithAnEmptyStoreSavesEveryDefault) {
    game::ItemDataManager* catalogue = ShippedCatalogue();
    catalogue->LoadData();

    EXPECT_EQ(manager->currentMoney, 0);
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_EQ(manager->numKey, 0);
    EXPECT_EQ(manager->processBonus, 0);
    EXPECT_EQ(manager->currentWeapon, 0);
    EXPECT_EQ(manager->currentHat, 0);
    EXPECT_EQ(manager->currentSkin, 0);
    EXPECT_EQ(manager->currentPet, 0);

    // The stored text must match the catalogue's list, which shows that defaults are written
    // during loading and not only held in memory.
    EXPECT_EQ(PlayerPrefs::GetString("ListHats"), engine::ToJson(catalogue->listHat));
    EXPECT_EQ(PlayerPrefs::GetString("ListSkins"), engine::ToJson(catalogue->listSkin));
    EXPECT_EQ(PlayerPrefs::GetString("ListPets"), engine::ToJson(catalogue->listPet));
    EXPECT_EQ(manager->listHat.data.size(), catalogue->listHat.data.size());
    // A lower bound instead of an exact count, so hats can be added to the data without touching
    // the test.
    EXPECT_GE(catalogue->listHat.data.size(), 20u);
    EXPECT_EQ(PlayerPrefs::GetString("Knife"), engine::ToJson(Weapon{TypeWeapon::Knife}));
    EXPECT_EQ(PlayerPrefs::GetString("Gun"), engine::ToJson(Weapon{TypeWeapon::Gun}));

    // The bonus item is drawn and saved: a locked item with one ad, of the
    // kind saved beside it.
    const std::string bonus = PlayerPrefs::GetString("CurrentItemBonus");
    const auto type = static_cast<TypeItem>(PlayerPrefs::GetInt("CurrentTypeBonus", -1));
    // All three choices are existing lists of one type, so the reference binds to the manager's
    // list without a copy.
    const ListItemData& list = type == TypeItem::Hat    ? manager->listHat
                               : type == TypeItem::Skin ? manager->listSkin
                                                        : manager->listPet;
    const auto it = std::find_if(list.data.begin(), list.data.end(), [&](const auto& i) { return i->name == bonus; });
    // Must be an ASSERT because the lines after it dereference the iterator.
    ASSERT_NE(it, list.data.end()) << bonus;
    EXPECT_EQ((*it)->numAds, 1);
    EXPECT_FALSE((*it)->unlocked);
    // Reading with -1 as the default tells a missing key from a stored 0. Level is the one key in
    // this group that starts at 1.
    for (const char* key : {"Money", "Level", "Bonus", "Key", "Hat", "Skin", "Pet"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), key == std::string("Level") ? 1 : 0) << key;
    // Loading does not write the weapon key; SaveCurrentWeapon does.
    EXPECT_FALSE(PlayerPrefs::HasKey("Weapon"));
}

// Saved items keep their id, name and unlocked state, while price and ad count come from the
// shipped item at the same index. The saved 99s are there to make that replacement visible.
TEST_F(ProfileTest, SavedItemsFollowTheShippedPricesAndAdCountsByPosition) {
    ListItemData saved = Items({{7, "Saved A", true, 99}, {8, "Saved B", false, 99}, {9, "Saved C", false, 99}});
    saved.data[0]->numAdsWatched = 2;
    saved.data[1]->numAdsWatched = 2;
    PlayerPrefs::SetString("ListHats", engine::ToJson(saved));
    // Position, not id, matches: the shipped ids differ from the saved ones.
    ListItemData shipped = Items({{1, "New A", false, 5}, {2, "New B", false, 1}});
    shipped.data[0]->price = 1234;
    const ListItemData extra = Items({{3, "New C", false, 4}});
    Catalogue(engine::ToJson(shipped), engine::ToJson(extra), "{}")->LoadData();

    // Stops the test here if the size is wrong, since the entries are indexed below.
    ASSERT_EQ(manager->listHat.data.size(), 3u);
    const ItemData& a = *manager->listHat.data[0];
    // The ads still needed are the shipped count less those watched: 5 - 2 = 3.
    EXPECT_EQ(a.numAds, 3);
    EXPECT_EQ(a.price, 1234);
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.name, "Saved A");
    EXPECT_TRUE(a.unlocked);
    EXPECT_EQ(a.numAdsWatched, 2);
    // 1 shipped less 2 watched gives -1. The result is not cut off at zero, and it does not unlock
    // the item by itself.
    EXPECT_EQ(manager->listHat.data[1]->numAds, -1);
    EXPECT_FALSE(manager->listHat.data[1]->unlocked);
    EXPECT_EQ(manager->listHat.data[2]->numAds, 99);  // beyond the shipped list: as saved
    // Items a release added arrive locked with their shipped counts.
    ASSERT_EQ(manager->listSkin.data.size(), 1u);
    EXPECT_EQ(engine::ToJson(*manager->listSkin.data[0]), engine::ToJson(*extra.data[0]));
}

// The key may hold text where a number is expected. It reads as 0, the knife, and loading leaves
// the key in place; only after a save does a number stand there, which the next load returns.
TEST_F(ProfileTest, TheWeaponMarkerTextReadsAsKnifeUntilTheWeaponIsSaved) {
    PlayerPrefs::SetString("Weapon", "Weapon");
    Catalogue("{}", "{}", "{}")->LoadData();
    EXPECT_EQ(manager->currentWeapon, static_cast<int>(TypeWeapon::Knife));
    EXPECT_TRUE(PlayerPrefs::HasKey("Weapon"));

    manager->currentWeapon = static_cast<int>(TypeWeapon::Gun);
    manager->SaveCurrentWeapon();
    manager->LoadData();
    EXPECT_EQ(manager->currentWeapon, 1);
}

TEST_F(ProfileTest, UnreadableSavedTextsCountAsAbsent) {
    // Four kinds of content: a list cut off in the middle, a number where text belongs, an array
    // where an object belongs, and a readable weapon with missing and unknown members. The first
    // three are replaced by defaults, the last is used.
    PlayerPrefs::SetString("ListSkins", "{\"data\":[{\"id\":");
    PlayerPrefs::SetInt("ListPets", 5);
    PlayerPrefs::SetString("Knife", "[1,2]");
    PlayerPrefs::SetString("Gun", R"({"level":4,"maxExp":4800,"skin":"gold"})");
    const ListItemData shipped = Items({{0, "Plain", true, 0}, {1, "Mint", false, 1}});
    game::ItemDataManager* catalogue = Catalogue("{}", engine::ToJson(shipped), engine::ToJson(shipped));
    catalogue->LoadData();

    EXPECT_EQ(PlayerPrefs::GetString("ListSkins"), engine::ToJson(shipped));
    EXPECT_EQ(PlayerPrefs::GetString("ListPets"), engine::ToJson(shipped));
    EXPECT_EQ(PlayerPrefs::GetString("Knife"), engine::ToJson(Weapon{TypeWeapon::Knife}));
    // Missing members keep their defaults, unknown ones are dropped.
    EXPECT_EQ(engine::ToJson(manager->currentGun), R"({"type":0,"level":4,"currentExp":0,"maxExp":4800})");
    // A readable weapon is not rewritten by loading, so the unknown member is still in the store.
    EXPECT_EQ(PlayerPrefs::GetString("Gun"), R"({"level":4,"maxExp":4800,"skin":"gold"})");
}

// An unreadable saved list gives way to the shipped one, but its text is
// kept aside on disk first, so the player's purchases can still be recovered.
TEST_F(ProfileTest, AnUnreadableSavedListIsKeptAsideOnDiskBeforeTheShippedOneReplacesIt) {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char folder[] = "/tmp/stowaway-profile-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // Cut off before the closing brackets, so the parse fails although the item inside looks
    // complete.
    const std::string damaged = R"({"data":[{"id":3,"name":"Crown","unlocked":true)";
    const ListItemData shipped = Items({{0, "Plain", true, 0}, {1, "Mint", false, 1}});
    // Differs from the shipped list only in the unlocked Mint, so replacing a readable list by
    // mistake would show.
    const std::string savedSkins = engine::ToJson(Items({{0, "Plain", true, 0}, {1, "Mint", true, 1}}));
    {
        // The block ends this store's life before the same folder is opened again, so the next one
        // starts from what is on disk.
        const auto store = engine::PrefStore::Open(folder);
        store->SetString("ListHats", damaged);
        store->SetString("ListSkins", savedSkins);
    }
    std::string log;
    {
        // Named, so that it lasts to the end of the block; the preferences used by the loads below
        // then go to this folder.
        const engine::ScopedPlayerPrefs disk(engine::PrefStore::Open(folder));
        engine::Debug::enabled = true;
        // Capture starts before the first load and ends after the second, so that a repeated
        // report would be counted.
        testing::internal::CaptureStderr();
        Catalogue(engine::ToJson(shipped), engine::ToJson(shipped), "{}")->LoadData();
        manager->LoadData();  // the start routine loads twice
        log = testing::internal::GetCapturedStderr();
        engine::Debug::enabled = false;
    }

    // Opened anew after the block, so the checks see what reached the disk rather than what was in
    // memory.
    const auto reopened = engine::PrefStore::Open(folder);
    EXPECT_EQ(reopened->GetString("ListHats.damaged"), damaged);
    EXPECT_EQ(reopened->GetString("ListHats"), engine::ToJson(shipped));
    EXPECT_EQ(reopened->GetString("ListSkins"), savedSkins);
    // No copy is made for a list that could be read, nor for one that was not there at all.
    EXPECT_FALSE(reopened->HasKey("ListSkins.damaged"));
    EXPECT_FALSE(reopened->HasKey("ListPets.damaged"));
    std::istringstream lines(log);
    int mentions = 0;
    // Each line naming the key adds 1. The expected total is 1 despite two loads, because the
    // second finds the shipped list already in place.
    for (std::string line; std::getline(lines, line);) mentions += line.find("ListHats") != std::string::npos;
    EXPECT_EQ(mentions, 1) << log;
    std::filesystem::remove_all(folder);
}

// A damaged or hand-edited save may hold any level or experience; the level
// indexes the experience table, so loading brings both back within it and
// keeps everything else saved.
TEST_F(ProfileTest, SavedWeaponsOutsideTheLevelTableAreBroughtBackOnLoad) {
    struct Case {
        const char* saved;
        const char* loaded;
    };
    // A level outside 1 to 10 moves to the nearer end and takes that level's threshold: 11 with
    // maxExp 5 becomes 10 with 99999999. Negative experience becomes 0, and numbers too large for
    // an int stop at its limits, so 1e30 reads as 2147483647. A threshold of 0 or less is replaced
    // from the table, 7200 for level 6, but a positive one at a valid level stays, like 1234 at
    // level 5.
    const Case cases[] = {
        {R"({"type":0,"level":0,"currentExp":100,"maxExp":800})",
         R"({"type":0,"level":1,"currentExp":100,"maxExp":800})"},
        {R"({"type":0,"level":-7,"currentExp":0,"maxExp":0})", R"({"type":0,"level":1,"currentExp":0,"maxExp":800})"},
        {R"({"type":1,"level":11,"currentExp":50,"maxExp":5})",
         R"({"type":1,"level":10,"currentExp":50,"maxExp":99999999})"},
        {R"({"type":1,"level":2147483647,"currentExp":0,"maxExp":1})",
         R"({"type":1,"level":10,"currentExp":0,"maxExp":99999999})"},
        {R"({"type":0,"level":4,"currentExp":-300,"maxExp":4800})",
         R"({"type":0,"level":4,"currentExp":0,"maxExp":4800})"},
        {R"({"type":0,"level":3,"currentExp":-2147483648,"maxExp":3200})",
         R"({"type":0,"level":3,"currentExp":0,"maxExp":3200})"},
        {R"({"type":1,"level":1e30,"currentExp":1e30,"maxExp":800})",
         R"({"type":1,"level":10,"currentExp":2147483647,"maxExp":99999999})"},
        {R"({"type":0,"level":-1e30,"currentExp":-1e30,"maxExp":-1e30})",
         R"({"type":0,"level":1,"currentExp":0,"maxExp":800})"},
        {R"({"type":0,"level":-2147483648,"currentExp":99999999999,"maxExp":800})",
         R"({"type":0,"level":1,"currentExp":2147483647,"maxExp":800})"},
        // A maxExp that no experience could reach or pass takes the table's.
        {R"({"type":0,"level":6,"currentExp":5,"maxExp":0})", R"({"type":0,"level":6,"currentExp":5,"maxExp":7200})"},
        {R"({"type":0,"level":6,"currentExp":5,"maxExp":-2147483648})",
         R"({"type":0,"level":6,"currentExp":5,"maxExp":7200})"},
        // Within the table: as saved, even an unusual maxExp.
        {R"({"type":0,"level":5,"currentExp":20,"maxExp":1234})",
         R"({"type":0,"level":5,"currentExp":20,"maxExp":1234})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Money and bonus item are written again for each case, to show that repairing a weapon
        // leaves its neighbours alone.
        PlayerPrefs::SetInt("Money", 4321);
        PlayerPrefs::SetString("CurrentItemBonus", "Cap");
        PlayerPrefs::SetString("Knife", c.saved);
        PlayerPrefs::SetString("Gun", c.saved);
        manager->LoadData();
        EXPECT_EQ(engine::ToJson(manager->currentKnife), c.loaded);
        EXPECT_EQ(engine::ToJson(manager->currentGun), c.loaded);
        EXPECT_EQ(manager->currentMoney, 4321);
        EXPECT_EQ(manager->currentItemBonus, "Cap");

        // Experience and level-ups then stay within the table.
        manager->UpLevelWeapon(TypeWeapon::Knife);
        // More than any threshold in use, even 99999999, and still the level may not leave the
        // table.
        manager->UpdateGun(100000000);
        EXPECT_GE(manager->currentKnife.level, 1);
        EXPECT_LE(manager->currentKnife.level, game::Constant::MAX_LEVEL_WEAPON);
        EXPECT_LE(manager->currentGun.level, game::Constant::MAX_LEVEL_WEAPON);
    }
}

// Numbers the game never writes (a damaged or hand-edited save) read as the
// key's default, a level as the one past the last, which the start wraps to
// the first; the rest of the save stays.
TEST_F(ProfileTest, SavedNumbersOutsideTheirRangeReadAsTheirDefaults) {
    // One key with the number stored under it and the number the manager should hold afterwards.
    struct Case {
        const char* key;
        int saved;
        int loaded;
        // A pointer to the manager's member that the key loads into, which lets one loop check
        // different fields.
        int32_t game::GameManager::*field;
    };
    using GM = game::GameManager;
    // Accepted ranges are 1 to 91 for Level, 0 to 99 for Bonus, 0 to 3 for Key and 0 to 1 for
    // Weapon; Money takes any int. A value outside is not moved to the nearest end: Key 4 reads as
    // 0, not 3, and Level -99 as 91, not 1.
    const Case cases[] = {
        {"Level", 0, 91, &GM::currentLevel},          {"Level", -99, 91, &GM::currentLevel},
        {"Level", INT_MIN, 91, &GM::currentLevel},    {"Level", 92, 91, &GM::currentLevel},
        {"Level", INT_MAX, 91, &GM::currentLevel},    {"Level", 91, 91, &GM::currentLevel},
        {"Level", 1, 1, &GM::currentLevel},           {"Level", 90, 90, &GM::currentLevel},
        {"Bonus", 100, 0, &GM::processBonus},         {"Bonus", -1, 0, &GM::processBonus},
        {"Bonus", 99, 99, &GM::processBonus},         {"Key", 4, 0, &GM::numKey},
        {"Key", -1, 0, &GM::numKey},                  {"Key", 3, 3, &GM::numKey},
        {"Weapon", 2, 0, &GM::currentWeapon},         {"Weapon", -1, 0, &GM::currentWeapon},
        {"Weapon", 1, 1, &GM::currentWeapon},         {"Money", INT_MIN, INT_MIN, &GM::currentMoney},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        // Clears what the previous case stored, including anything its load wrote.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Money", 700);
        PlayerPrefs::SetInt("Level", 13);
        PlayerPrefs::SetInt("Hat", 4);
        PlayerPrefs::SetString("CurrentItemBonus", "Cap");
        // Written after the neighbours, so that a case for Level or Money overrides the ordinary
        // value set above.
        PlayerPrefs::SetInt(c.key, c.saved);
        manager->LoadData();
        EXPECT_EQ(manager->*c.field, c.loaded);
        // The neighbour check is skipped when Money is itself the key under test.
        if (c.key != std::string("Money")) {
            EXPECT_EQ(manager->currentMoney, 700);
        }
        if (c.key != std::string("Level")) {
            EXPECT_EQ(manager->currentLevel, 13);
        }
        EXPECT_EQ(manager->currentHat, 4);
        EXPECT_EQ(manager->currentItemBonus, "Cap");
    }
    // 3 is not an item type, so the key falls back to Skin.
    PlayerPrefs::SetInt("CurrentTypeBonus", 3);
    manager->LoadData();
    EXPECT_EQ(manager->currentTypeItem, TypeItem::Skin);
}

// Money and experience stop at the largest amount instead of wrapping round.
TEST_F(ProfileTest, MoneyAndExperienceSaturate) {
    // Only 10 below the limit, so adding 500 must stop at INT_MAX; the lower end is tried the same
    // way with -500.
    manager->currentMoney = INT_MAX - 10;
    manager->GetMoney(500);
    EXPECT_EQ(manager->currentMoney, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), INT_MAX);
    manager->currentMoney = INT_MIN + 10;
    manager->GetMoney(-500);
    EXPECT_EQ(manager->currentMoney, INT_MIN);

    // Already at the top level and 5 below the largest int, so the gain can neither raise the
    // level nor wrap the sum to a negative number. The table is indexed by level, hence the same
    // constant twice.
    manager->currentKnife = Weapon{TypeWeapon::Knife, game::Constant::MAX_LEVEL_WEAPON, INT_MAX - 5,
                                   game::Constant::EXP_WEAPON[game::Constant::MAX_LEVEL_WEAPON]};
    manager->UpdateKnife(INT_MAX);
    EXPECT_EQ(manager->currentKnife.currentExp, INT_MAX);
    EXPECT_EQ(manager->currentKnife.level, game::Constant::MAX_LEVEL_WEAPON);
}

// A saved count of ads watched below zero reads as none, so the ads still
// needed are the shipped count.
TEST_F(ProfileTest, ANegativeCountOfAdsWatchedReadsAsNone) {
    ListItemData saved = Items({{1, "Cap", false, 5}, {2, "Owl", false, 5}});
    // Subtracting INT_MIN from 5 would overflow an int, so the count has to become 0 before the
    // ads still needed are worked out: 5 - 0 = 5. The second hat shows the ordinary case, 5 - 2 =
    // 3.
    saved.data[0]->numAdsWatched = INT_MIN;
    saved.data[1]->numAdsWatched = 2;
    PlayerPrefs::SetString("ListHats", engine::ToJson(saved));
    Catalogue(engine::ToJson(Items({{1, "Cap", false, 5}, {2, "Owl", false, 5}})), "{}", "{}")->LoadData();
    EXPECT_EQ(manager->listHat.data[0]->numAdsWatched, 0);
    EXPECT_EQ(manager->listHat.data[0]->numAds, 5);
    EXPECT_EQ(manager->listHat.data[1]->numAds, 3);
}

TEST_F(ProfileTest, TheSecondLoadReadsBackWhatTheFirstWrote) {
    Catalogue(*game::DataFolder::ReadText("items/hats.json"), "{}", "{}")->LoadData();
    // Changes the manager's list and saves it, so the second load can return true only if it reads
    // the store and not the shipped text. Index 3 needs at least four shipped hats.
    manager->listHat.data[3]->unlocked = true;
    manager->SaveHats();
    const std::string bonus = manager->currentItemBonus;
    manager->LoadData();
    EXPECT_TRUE(manager->listHat.data[3]->unlocked);
    // The bonus item is drawn once and then read back; another draw on the second load could
    // change it.
    EXPECT_EQ(manager->currentItemBonus, bonus);
    EXPECT_EQ(PlayerPrefs::GetString("ListHats"), engine::ToJson(manager->listHat));
}

// No lower limit at zero applies: 500 - 800 is stored as -300. The same call also saves the bonus
// item, and the default "unset" proves that an empty text was stored rather than nothing.
TEST_F(ProfileTest, GetMoneyAddsAnyAmountAndSavesEvenAnEmptyBonusItem) {
    manager->currentMoney = 500;
    manager->GetMoney(-800);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), -300);
    EXPECT_TRUE(PlayerPrefs::HasKey("CurrentItemBonus"));
    EXPECT_EQ(PlayerPrefs::GetString("CurrentItemBonus", "unset"), "");
}

TEST_F(ProfileTest, ASecondCatalogueDestroysItselfAndKeepsTheFirst) {
    auto* first = Add<game::ItemDataManager>("First");
    auto* second = Add<game::ItemDataManager>("Second");
    // The surplus catalogue is gone after one step, and Instance still points to the first.
    Step();
    EXPECT_EQ(game::ItemDataManager::Instance, first);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    (void)second;
}

}  // namespace
