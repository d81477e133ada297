/*
 * Runs GameManager's random draws and payouts on scripted numbers and checks what is picked, what
 * is saved and where the bands end. Fill sets up hats, skins and pets; Script queues the numbers,
 * and the recorded range sizes tell how many candidates a draw had. A draw beyond the script fails
 * the test, so each script must match the draws the code makes, in order. TreasureTest adds a fake
 * level, vents and popup for the treasures in vents.
 */
#include <functional>
#include <string>

#include "CoreTest.h"
#include "Fakes.h"
#include "engine/services/Json.h"

namespace {

using engine::PlayerPrefs;
using game::GameManager;
using game::ItemData;
using game::TypeItem;
using game::TypeSpin;
using game::TypeTreasure;

// Candidates and non-candidates for every rule: locked or owned, and ad
// counts on both sides of each band's edge.
class DrawsTest : public CoreTest {
protected:
    // The base must run first, since Fill writes to the manager it creates.
    void SetUp() override {
        CoreTest::SetUp();
        Fill();
    }
    // Makes new items on each call, so it also undoes any unlocking. H3 is owned with a single ad:
    // if it ever turns up in a draw, the ownership rule was skipped rather than an ad limit.
    void Fill() {
        manager->listHat = Items({{1, "H1", false, 1}, {2, "H2", false, 2}, {3, "H3", true, 1},
                                  {4, "H4", false, 3}, {5, "H5", false, 11}});
        manager->listSkin = Items({{0, "S0", true, 0}, {1, "S1", false, 1}, {2, "S2", false, 5}, {3, "S3", false, 10}});
        manager->listPet = Items({{1, "P1", false, 1}, {2, "P2", false, 4}, {3, "P3", false, 5}, {4, "P4", false, 12}});
    }
    // Changes only the lists in memory and saves nothing. The highest ad count is 12, so 99 owns
    // everything, while 2 still leaves H4, H5, S2, S3 and the later pets locked.
    void OwnAll(int maxAds) {
        for (auto* list : {&manager->listHat, &manager->listSkin, &manager->listPet})
            for (auto& item : list->data)
                if (item->numAds <= maxAds) item->unlocked = true;
    }
    // Reads the stored list, not the manager's, so true proves that the unlocking was saved. False
    // may also mean no stored list or no such name; tests that care about the difference ask
    // HasKey.
    static bool SavedUnlocked(std::string_view key, const std::string& name) {
        const auto list = engine::FromJson<game::ListItemData>(PlayerPrefs::GetString(key));
        if (!list) return false;
        for (const auto& item : list->data)
            if (item->name == name) return item->unlocked;
        return false;
    }
};

// The candidates must stand in the order the draw walks them, hats before skins before pets,
// because the scripted number is used as an index into this list.
struct ItemDrawCase {
    const char* name;
    std::function<std::shared_ptr<ItemData>(GameManager&)> draw;
    std::vector<std::string> candidates;
    const char* savedKey;  // the list saved by an unlocking draw; nullptr: none
};

class ItemDrawTest : public DrawsTest, public ::testing::WithParamInterface<ItemDrawCase> {};

TEST_P(ItemDrawTest, PicksUniformlyAmongItsCandidatesInListOrder) {
    const ItemDrawCase& c = GetParam();
    for (size_t i = 0; i < c.candidates.size(); ++i) {
        // An unlocking draw takes its winner out of the candidates. Without the refill, round 1
        // would draw from one item fewer and the index would name the wrong one.
        Fill();
        // Clears the list saved in the round before, so that SavedUnlocked can only see this
        // round's save.
        PlayerPrefs::DeleteAll();
        Script({static_cast<int>(i)});
        const auto item = c.draw(*manager);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, c.candidates[i]);
        // The loop proves that each listed item can be drawn; the range size proves that no
        // further one can.
        EXPECT_EQ(draws->spans.back(), static_cast<int>(c.candidates.size()));
        EXPECT_EQ(item->unlocked, c.savedKey != nullptr);
        if (c.savedKey) {
            EXPECT_TRUE(SavedUnlocked(c.savedKey, item->name));
        }
    }
    // With nothing left the draw must return null without asking for a number, as a range of size
    // zero has none to give.
    OwnAll(99);
    draws->spans.clear();
    EXPECT_EQ(c.draw(*manager), nullptr);
    EXPECT_TRUE(draws->spans.empty());
}

// The ad limits can be read off the rows. Spins take S3 with 10 ads but not H5 with 11. The vent
// treasure takes H2 with 2 but not H4 with 3, and no pets. The key chest takes hats from 3 ads,
// and leaves out P2 with 4 while it takes P3 with 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemDrawTest,
    ::testing::Values(
        ItemDrawCase{"HatForSpin", &GameManager::GetRandomHatForSpin, {"H1", "H2", "H4"}, "ListHats"},
        ItemDrawCase{"SkinForSpin", &GameManager::GetRandomSkinForSpin, {"S1", "S2", "S3"}, "ListSkins"},
        ItemDrawCase{"PetForSpin", &GameManager::GetRandomPetForSpin, {"P1", "P2", "P3"}, "ListPets"},
        ItemDrawCase{"VentTreasure", &GameManager::GetRandomItemTreasure, {"H1", "H2", "S1"}, nullptr},
        ItemDrawCase{"KeyChest", &GameManager::GetRandomItemTreasureKey, {"H4", "H5", "S2", "S3", "P3", "P4"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The rounds need no refill: the draw only stores its choice and unlocks nothing, so the same
// three candidates remain each time.
TEST_F(DrawsTest, TheBonusItemIsALockedOneAdItemOfAnyKind) {
    const std::pair<const char*, TypeItem> expected[] = {{"H1", TypeItem::Hat}, {"S1", TypeItem::Skin}, {"P1", TypeItem::Pet}};
    for (int i = 0; i < 3; ++i) {
        Script({i});
        manager->GetRandomBonusReward();
        EXPECT_EQ(manager->currentItemBonus, expected[i].first);
        EXPECT_EQ(manager->currentTypeItem, expected[i].second);
        EXPECT_EQ(PlayerPrefs::GetString("CurrentItemBonus"), expected[i].first);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentTypeBonus", -1), static_cast<int>(expected[i].second));
        EXPECT_EQ(draws->spans.back(), 3);
    }
    // Owning every one-ad item leaves the stored bonus item as it is.
    OwnAll(1);
    // No number is scripted here, so an attempt to draw would fail the test as well. P1 is left
    // from the last round.
    manager->GetRandomBonusReward();
    EXPECT_EQ(manager->currentItemBonus, "P1");
}

struct SpinCase {
    int draw;
    TypeSpin result;
};

class SpinTest : public DrawsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, BandsIncludeTheirUpperLimit) {
    Script({GetParam().draw});
    EXPECT_EQ(manager->RandomBonusSpin(), GetParam().result);
    // A spin takes exactly one number, from a range of 1000.
    EXPECT_EQ(draws->spans, std::vector<int>{1000});
}

// Pairs such as 200 and 201 sit on both sides of a limit: 200 is still TinyMoney, 201 is already
// SmallMoney.
INSTANTIATE_TEST_SUITE_P(Edges, SpinTest,
                         ::testing::Values(SpinCase{0, TypeSpin::TinyMoney}, SpinCase{200, TypeSpin::TinyMoney},
                                           SpinCase{201, TypeSpin::SmallMoney}, SpinCase{350, TypeSpin::SmallMoney},
                                           SpinCase{351, TypeSpin::MediumMoney}, SpinCase{501, TypeSpin::BigMoney},
                                           SpinCase{650, TypeSpin::BigMoney}, SpinCase{651, TypeSpin::Hat},
                                           SpinCase{800, TypeSpin::Hat}, SpinCase{801, TypeSpin::Skin},
                                           SpinCase{950, TypeSpin::Skin}, SpinCase{951, TypeSpin::Pet},
                                           SpinCase{999, TypeSpin::Pet}));

class TreasureTest : public DrawsTest {
protected:
    FakeLevel* level = nullptr;
    FakeVent* vent = nullptr;
    FakePopup* popup = nullptr;

    void SetUp() override {
        DrawsTest::SetUp();
        level = Add<FakeLevel>();
        level->level = 4;
        popup = Add<FakePopup>();
        // The watched vent is the second of two, so it gets the treasure only when the vent draw
        // gives 1.
        manager->listVents = {Add<FakeVent>(), vent = Add<FakeVent>()};
        // Serves as a marker: a test that still finds Electric knows that no kind was chosen.
        manager->typeTreasure = TypeTreasure::Electric;
    }
};

TEST_F(TreasureTest, LevelsOneToThreeHaveNone) {
    level->level = 3;
    // Queues nothing but installs the scripted source, so that any draw is reported as a failure.
    Script({});
    manager->RandomBonusTreasure();
    EXPECT_TRUE(draws->spans.empty());
    EXPECT_EQ(manager->typeTreasure, TypeTreasure::Electric);
    EXPECT_FALSE(vent->hasTreasure);
}

TEST_F(TreasureTest, ADrawUpTo500PlacesOne) {
    Script({501});
    manager->RandomBonusTreasure();
    EXPECT_FALSE(vent->hasTreasure);
    EXPECT_EQ(manager->typeTreasure, TypeTreasure::Electric);

    Script({500, 0, 1});
    manager->RandomBonusTreasure();
    EXPECT_EQ(manager->typeTreasure, TypeTreasure::TinyMoney);
    EXPECT_TRUE(vent->hasTreasure);
    EXPECT_TRUE(vent->bonusShown);
    // The sizes pile up over both attempts: the first stops after one draw of 1000, the second
    // draws whether, which kind, and then one of the 2 vents.
    EXPECT_EQ(draws->spans, (std::vector<int>{1000, 1000, 1000, 2}));
}

// The field c is the second number drawn, the one that decides the kind.
struct KindCase {
    int c;
    bool itemLeft;  // some hat or skin of at most 2 ads is still locked
    TypeTreasure kind;
};

class TreasureKindTest : public TreasureTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TreasureKindTest, BandsDependOnWhetherAnItemIsLeft) {
    const KindCase& k = GetParam();
    // Owning everything up to 2 ads empties the vent treasure's candidates, which is what moves
    // the bands.
    if (!k.itemLeft) OwnAll(2);
    // The Skin kind needs a number more, for the item. Its candidates are H1, H2 and S1, so 2
    // picks S1.
    if (k.kind == TypeTreasure::Skin)
        Script({0, k.c, 2, 0});  // r, c, the item (S1), the vent
    else
        Script({0, k.c, 0});
    manager->RandomBonusTreasure();
    EXPECT_EQ(manager->typeTreasure, k.kind);
    // Nothing left over means no draw was skipped; an extra draw would already have failed in
    // Script.
    EXPECT_TRUE(draws->values.empty());
    if (k.kind == TypeTreasure::Skin) {
        ASSERT_TRUE(popup->item);
        EXPECT_EQ(popup->item->name, "S1");
        EXPECT_FALSE(popup->item->unlocked);  // the payout unlocks it
    }
}

// With an item left, 501 to 700 gives Skin, 701 to 850 Speed, and Electric follows. Without one
// there is no Skin band: Speed runs from 501 to 750 and Electric starts at 751.
INSTANTIATE_TEST_SUITE_P(
    Edges, TreasureKindTest,
    ::testing::Values(KindCase{100, true, TypeTreasure::TinyMoney}, KindCase{101, true, TypeTreasure::SmallMoney},
                      KindCase{250, true, TypeTreasure::SmallMoney}, KindCase{400, false, TypeTreasure::MediumMoney},
                      KindCase{500, true, TypeTreasure::BigMoney}, KindCase{501, true, TypeTreasure::Skin},
                      KindCase{700, true, TypeTreasure::Skin}, KindCase{701, true, TypeTreasure::Speed},
                      KindCase{850, true, TypeTreasure::Speed}, KindCase{851, true, TypeTreasure::Electric},
                      KindCase{501, false, TypeTreasure::Speed}, KindCase{750, false, TypeTreasure::Speed},
                      KindCase{751, false, TypeTreasure::Electric}, KindCase{999, false, TypeTreasure::Electric}));

TEST_F(TreasureTest, PayoutsByKind) {
    const std::pair<TypeTreasure, int> money[] = {{TypeTreasure::TinyMoney, 400}, {TypeTreasure::SmallMoney, 600},
                                                  {TypeTreasure::MediumMoney, 800}, {TypeTreasure::BigMoney, 1000}};
    for (const auto& [kind, amount] : money) {
        // Reset in each round, since the payout adds to the balance: TinyMoney must save 50 + 400
        // = 450.
        manager->currentMoney = 50;
        manager->typeTreasure = kind;
        manager->OnTakeTreasure();
        EXPECT_EQ(PlayerPrefs::GetInt("Money"), 50 + amount);
    }

    manager->typeTreasure = TypeTreasure::Skin;
    // The payout takes its item from the popup, so the test puts S2 there itself instead of
    // drawing it.
    popup->item = manager->listSkin.data[2];
    manager->OnTakeTreasure();
    EXPECT_TRUE(SavedUnlocked("ListSkins", "S2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ListHats"));

    auto* crewmate = Add<FakeCrewmate>();
    manager->listCrewmate = {crewmate};
    manager->typeTreasure = TypeTreasure::Speed;
    manager->OnTakeTreasure();
    EXPECT_FLOAT_EQ(crewmate->pace, 0.5f);
    // The slowdown is temporary: a delayed call must be waiting when the payout returns, as with
    // the light below.
    EXPECT_TRUE(manager->IsInvoking("NormalTime"));

    manager->typeTreasure = TypeTreasure::Electric;
    manager->OnTakeTreasure();
    EXPECT_TRUE(manager->isLightOff);
    EXPECT_TRUE(manager->IsInvoking("TurnOnElec"));
}

// Uses the plain fixture on purpose: TreasureTest presets a kind, and here the manager's initial
// one is what counts.
TEST_F(DrawsTest, APayoutBeforeAnyTreasureDrawPaysNothing) {
    manager->currentMoney = 50;
    manager->OnTakeTreasure();
    EXPECT_EQ(manager->currentMoney, 50);
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
    EXPECT_FALSE(manager->isLightOff);
    EXPECT_FALSE(manager->IsInvoking("NormalTime"));
}

TEST_F(DrawsTest, AnUnlockedTreasureItemSavesTheListThatHoldsIt) {
    // H2, S2 and P2 share the id 2, so the id alone cannot tell which list to save.
    manager->UnlockItemTreasure(manager->listPet.data[1]);
    EXPECT_TRUE(SavedUnlocked("ListPets", "P2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ListSkins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ListHats"));
}

TEST_F(DrawsTest, TheBarOffersTheBonusItemAtOneHundred) {
    auto* hud = Add<FakeHud>();
    // Each row is progress before, percent added, progress after, and offers made. At 100 the bar
    // starts again from 0, and an excess is dropped: 90 + 20 gives 0, not 10.
    const std::tuple<int, int, int, int> cases[] = {{80, 20, 0, 1}, {60, 20, 80, 0}, {90, 20, 0, 1}};
    for (const auto& [before, percent, after, offers] : cases) {
        hud->fullBonus = 0;
        manager->processBonus = before;
        manager->GetProcessBonus(percent);
        EXPECT_EQ(manager->processBonus, after);
        EXPECT_EQ(PlayerPrefs::GetInt("Bonus", -1), after);
        EXPECT_EQ(hud->fullBonus, offers);
    }
}

struct ClaimCase {
    TypeItem type;
    const char* name;
    int id;  // 0: no such item
    const char* savedKey;
};

class ClaimTest : public DrawsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, ClaimingTheBonusItemUnlocksAndWearsIt) {
    const ClaimCase& c = GetParam();
    auto* player = Add<FakePlayer>();
    manager->mPlayer = player;
    manager->currentTypeItem = c.type;
    manager->currentItemBonus = c.name;
    manager->UnlockItemBonus();

    // Each kind of item has its own field for what is worn, and its own preference, checked below.
    const int worn = c.type == TypeItem::Skin  ? manager->currentSkin
                     : c.type == TypeItem::Hat ? manager->currentHat
                                               : manager->currentPet;
    EXPECT_EQ(worn, c.id);
    EXPECT_EQ(PlayerPrefs::GetInt(c.type == TypeItem::Hat ? "Hat" : c.type == TypeItem::Skin ? "Skin" : "Pet", -1), c.id);
    // Exactly the list that holds the item may be saved; when the item is not found, none is.
    for (const char* key : {"ListHats", "ListSkins", "ListPets"})
        EXPECT_EQ(PlayerPrefs::HasKey(key), c.savedKey && std::string(key) == c.savedKey) << key;
    if (c.savedKey) {
        EXPECT_TRUE(SavedUnlocked(c.savedKey, c.name));
    }
    const std::vector<std::string> dressed{"HideHat", "LoadLayout", "ReturnObject"};
    // Only a hat that was found redresses the player, with these calls in this order. Skins, pets
    // and the unknown hat cause no calls.
    EXPECT_EQ(player->calls, c.type == TypeItem::Hat && c.id ? dressed : std::vector<std::string>{});
}

// In the last row S2 exists, but as a skin. The search keeps to the list of the given type, finds
// no hat, and 0 is worn and saved.
INSTANTIATE_TEST_SUITE_P(Kinds, ClaimTest,
                         ::testing::Values(ClaimCase{TypeItem::Skin, "S2", 2, "ListSkins"},
                                           ClaimCase{TypeItem::Hat, "H4", 4, "ListHats"},
                                           ClaimCase{TypeItem::Pet, "P3", 3, "ListPets"},
                                           ClaimCase{TypeItem::Hat, "S2", 0, nullptr}));

TEST_F(DrawsTest, TheKeyIsPlacedAtAnActiveSpawnPointOnADrawAbove500) {
    engine::GameObject* hiddenRoom = engine::GameObject::Create("HiddenRoom");
    hiddenRoom->SetActive(false);
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < 3; ++i) {
        // Point 0 is switched on itself but lies in a room that is off, so it must not count as a
        // place for the key.
        points.push_back(engine::GameObject::Create("Point", i == 0 ? hiddenRoom->transform() : nullptr));
        points.back()->transform()->SetPosition({float(i), 0.0f, 2.0f});
        manager->pointSpawnKey.push_back(points.back()->transform());
    }
    engine::GameObject* key = engine::GameObject::Create("Key");
    key->SetActive(false);
    manager->keyObject = key;

    // The limit works the other way round from the vent treasure: there 500 still places one, here
    // it places nothing.
    Script({500});
    manager->InitKeyTreasure();
    EXPECT_FALSE(key->activeSelf());

    // Two points remain, at x = 1 and x = 2, so index 1 means the one at x = 2. Counting the
    // hidden point would give x = 1 and a range of 3.
    Script({501, 1});
    manager->InitKeyTreasure();
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(key->transform()->Position(), glm::vec3(2.0f, 0.0f, 2.0f));
    EXPECT_EQ(draws->spans.back(), 2);
}

// The plain fixture adds no vents, so there is nothing to choose from and no number may be drawn.
TEST_F(DrawsTest, NoVentNoTreasure) {
    Script({});
    manager->RandomVentHasBonus();
    EXPECT_TRUE(draws->spans.empty());
}

}  // namespace
