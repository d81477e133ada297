#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensTest.h"
#include "content/scenes/HuntHud.h"
#include "content/scenes/TreasureView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/TreasureBox.h"
#include "game/screens/TreasureItem.h"
#include "game/screens/TreasureScreen.h"
#include "game/screens/UIManager.h"
#include "OneTimeNotes.h"

namespace {

using game::TreasureScreen;

constexpr int BONUS_MONEY = 20;
constexpr int MONEY_KINDS[] = {30, 50, 80, 100, 120, 150, 180, 200};

// A won hunt level's HUD and chest screen as the scene builders make them,
// with a catalogue whose one hat can be the chests' top prize.
class KeyChestTest : public ScreensTest {
protected:
    game::LevelManager* level = nullptr;
    game::UIManager* ui = nullptr;
    TreasureScreen* screen = nullptr;
    std::shared_ptr<game::ItemData> prize =
        std::make_shared<game::ItemData>(game::ItemData{7, "Crown", false, 0, 4, 0});

    void Build(int keys, bool withPrize = true) {
        manager->currentLevel = 4;
        manager->currentLevelTakeKey = 4;  // no key draw
        manager->numKey = keys;
        if (withPrize) manager->listHat.data.push_back(prize);
        world.RegisterScene("Test", [this] {
            level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
            level->level = 4;
            level->numCrewmate = 1;
            level->bonusMoney = BONUS_MONEY;
            ui = content::HuntHud::BuildScreen(4);
            screen = content::TreasureView::Build(*ui);
        });
        world.LoadScene("Test");
        Step(2);
        CloseOneTimeNotes(world);
        ASSERT_TRUE(Tap("ButtonStart"));
    }
    // The last crewmate down, and the frames until a result shows.
    void Win() {
        level->CrewmateDie();
        for (int frame = 0; frame < 120 && !Shown(ui->winPopup) && !OnChests(); ++frame) Step();
        Step(2);  // the chest camera has fitted the chests to the screen
    }
    bool OnChests() const { return screen->gameObject()->activeInHierarchy(); }

    std::vector<game::TreasureBox*> Chests() {
        auto boxes = world.FindObjectsOfType<game::TreasureBox>();
        std::sort(boxes.begin(), boxes.end(), [](auto* a, auto* b) { return a->id < b->id; });
        return boxes;
    }
    glm::vec2 OnScreen(const game::TreasureBox& box) const {
        return glm::vec2(screen->mCam->WorldToScreenPoint(box.transform()->TransformPoint({0.0f, 0.3f, 0.0f})));
    }
    // Quick clicks on chests, one a frame, then time for the last to show its content.
    void Click(const std::vector<int>& ids) {
        const auto boxes = Chests();
        for (int id : ids) input.Click(OnScreen(*boxes[static_cast<size_t>(id)]));
        Step(static_cast<int>(ids.size()) + 1);
        Seconds(game::TreasureBox::REVEAL_DELAY + 0.05f);
    }
    int OpenCount() {
        const auto boxes = Chests();
        return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](auto* b) { return b->isOpen; }));
    }
    // Money on the reveals shown, and how many showed the prize.
    struct Shown_ {
        int money = 0;
        int prizes = 0;
        int reveals = 0;
    };
    Shown_ Reveals() const {
        Shown_ s;
        for (const auto& item : screen->listTreasureItem) {
            if (!item->gameObject()->activeSelf()) continue;
            ++s.reveals;
            if (item->iconItem->gameObject()->activeSelf())
                ++s.prizes;
            else
                s.money += std::stoi(item->moneyText->text);
        }
        return s;
    }
    void WatchVideo() {
        ASSERT_TRUE(Tap("ButtonChestVideo"));
        mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
        Step();
    }
};

class KeysAtTheWinTest : public KeyChestTest, public ::testing::WithParamInterface<int> {};

// Only a full set of keys opens the chests, and entering spends the saved
// keys at once; the level's money is paid either way.
TEST_P(KeysAtTheWinTest, OnlyThreeKeysOpenTheChestsInPlaceOfTheWinPopup) {
    const int keys = GetParam();
    manager->currentMoney = 100;
    Build(keys);
    Win();
    const bool full = keys == game::Constant::MAX_KEY;
    EXPECT_EQ(OnChests(), full);
    EXPECT_EQ(Shown(ui->winPopup), !full);
    EXPECT_EQ(manager->currentMoney, 100 + 5 * BONUS_MONEY);
    EXPECT_EQ(manager->numKey, full ? 0 : keys);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key", -1), full ? 0 : keys);
    if (full) {
        EXPECT_EQ(screen->numKey, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysAtTheWinTest, ::testing::Values(0, 2, 3));

// Nine clicks within the chest's reveal delay: three keys, three chests.
TEST_F(KeyChestTest, QuickTapsNeverOpenMoreChestsThanKeys) {
    manager->currentMoney = 0;
    Build(3);
    Win();
    ASSERT_TRUE(OnChests());
    Click({0, 1, 2, 3, 4, 5, 6, 7, 8});

    EXPECT_EQ(OpenCount(), 3);
    const Shown_ shown = Reveals();
    EXPECT_EQ(shown.reveals, 3);
    EXPECT_EQ(shown.prizes, 0);
    EXPECT_EQ(manager->currentMoney, 5 * BONUS_MONEY + shown.money);
    EXPECT_EQ(screen->numKey, 0);
    EXPECT_TRUE(Shown(screen->nextButton->gameObject()));
}

// The chests' buttons (keys, a gamepad) take the same keys as taps.
TEST_F(KeyChestTest, ChestButtonsPressedAtOnceOpenOnlyThreeAndAnOpenChestStaysOpen) {
    Build(3);
    Win();
    for (int i = 0; i < 9; ++i)
        engine::GameObject::Find("ButtonChest" + std::to_string(i))->GetComponent<engine::Button>()->onClick.Invoke();
    Click({0});  // a tap on an open chest
    EXPECT_EQ(OpenCount(), 3);
    EXPECT_EQ(Reveals().reveals, 3);
}

TEST_F(KeyChestTest, EachRevealIsOneOfTheEightAmountsAndPaysItOnce) {
    manager->currentMoney = 0;
    Build(3);
    Win();
    Click({4});
    const Shown_ shown = Reveals();
    ASSERT_EQ(shown.reveals, 1);
    EXPECT_NE(std::find(std::begin(MONEY_KINDS), std::end(MONEY_KINDS), shown.money), std::end(MONEY_KINDS));
    EXPECT_EQ(manager->currentMoney, 5 * BONUS_MONEY + shown.money);
    Seconds(1.0f);
    EXPECT_EQ(manager->currentMoney, 5 * BONUS_MONEY + shown.money);
}

struct PrizeCase {
    const char* name;
    int draw;         // every draw in [0, 1000)
    bool withPrize;   // a locked item qualifies
    int prizesFirst;  // prizes shown in the first round
    int prizesSecond;
};

class TopPrizeTest : public KeyChestTest, public ::testing::WithParamInterface<PrizeCase> {};

// The first round always pays money; in the second a chest holds the prize
// when the draw reaches 501, and only the first such chest.
TEST_P(TopPrizeTest, TheSecondRoundAloneCanHoldThePrizeOnce) {
    const PrizeCase& c = GetParam();
    mediation->rewardedReady = true;
    manager->randomRange = [draw = c.draw](int min, int max) { return max == game::Constant::MAX_RANDOM ? draw : min; };
    Build(3, c.withPrize);
    Win();
    Click({0, 1, 2});
    EXPECT_EQ(Reveals().prizes, c.prizesFirst);
    WatchVideo();
    Click({3, 4, 5});
    EXPECT_EQ(Reveals().prizes, c.prizesFirst + c.prizesSecond);
    EXPECT_EQ(screen->isGetItem, c.prizesSecond > 0);
    EXPECT_EQ(prize->unlocked, c.prizesSecond > 0);
    EXPECT_TRUE(Shown(screen->closeButton->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(Draws, TopPrizeTest,
                         ::testing::Values(PrizeCase{"DrawOf501", 501, true, 0, 1},
                                           PrizeCase{"DrawOf999", 999, true, 0, 1},
                                           PrizeCase{"DrawOf500", 500, true, 0, 0},
                                           PrizeCase{"NoLockedItem", 999, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving with the prize won goes through its panel, which equips it.
TEST_F(KeyChestTest, AWonPrizeIsShownThenWornAndTheWinPopupFollows) {
    mediation->rewardedReady = true;
    manager->randomRange = [](int min, int max) { return max == game::Constant::MAX_RANDOM ? 700 : min; };
    Build(3);
    Win();
    Click({0, 1, 2});
    WatchVideo();
    Click({3, 4, 5});
    ASSERT_TRUE(Tap("ButtonChestClose"));
    EXPECT_TRUE(Shown(screen->gacha));
    EXPECT_FALSE(Shown(ui->winPopup));
    ASSERT_TRUE(Tap("ButtonUseIt"));
    EXPECT_EQ(manager->currentHat, 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Hat", -1), 7);
    EXPECT_FALSE(OnChests());
    EXPECT_TRUE(Shown(ui->winPopup));
}

// A watched video gives three more keys once; the way out then waits for
// them to be spent.
TEST_F(KeyChestTest, AVideoGivesThreeMoreKeysOncePerVisit) {
    mediation->rewardedReady = true;
    Build(3);
    Win();
    Click({0, 1, 2});
    Step();
    EXPECT_TRUE(screen->buttonReward->interactable);
    WatchVideo();
    EXPECT_EQ(screen->numKey, 3);
    EXPECT_EQ(screen->numOpen, 2);
    EXPECT_TRUE(Shown(screen->panelKey));
    EXPECT_FALSE(Shown(screen->buttonReward->gameObject()));
    EXPECT_FALSE(Shown(screen->nextButton->gameObject()));

    Click({3, 4, 5, 6, 7, 8});
    EXPECT_EQ(OpenCount(), 6);
    EXPECT_TRUE(Shown(screen->closeButton->gameObject()));
    // A second payout finds no round left to give.
    screen->OnWatchReward();
    EXPECT_EQ(screen->numKey, 0);
    EXPECT_EQ(screen->numOpen, 2);
}

// Without a video to come the prize's round cannot be reached, but the
// screen never waits for it: its button is off, and NO THANKS and Escape leave.
TEST_F(KeyChestTest, WithoutAdsTheScreenStillLeavesWithTheChestMoneyInTheTotal) {
    manager->currentMoney = 100;
    Build(3);
    Win();
    Click({0, 1, 2});
    Step();
    EXPECT_FALSE(screen->buttonReward->interactable);
    Tap("ButtonChestVideo");
    EXPECT_EQ(screen->numOpen, 1);

    input.SetKey(engine::Key::Escape, true);
    input.SetKey(engine::Key::Escape, false);
    Step(3);
    EXPECT_FALSE(OnChests());
    ASSERT_TRUE(Shown(ui->winPopup));
    // The popup counts the level's money up from the total before it.
    const int chests = manager->currentMoney - 100 - 5 * BONUS_MONEY;
    EXPECT_GE(chests, 3 * 30);
    EXPECT_EQ(ui->totaMoney, 100 + chests);
    EXPECT_EQ(ui->curentMoney->text, std::to_string(100 + chests));
}

// The keys leave the profile as the screen opens, once: a reload finds
// none, the screen keeps its own three, and the next win is a plain one.
TEST_F(KeyChestTest, TheSavedKeysAreSpentOnceAcrossAReload) {
    Build(3);
    Win();
    ASSERT_TRUE(OnChests());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key", -1), 0);
    manager->LoadData();
    EXPECT_EQ(manager->numKey, 0);
    EXPECT_EQ(screen->numKey, 3);

    Click({0, 1, 2});
    ASSERT_TRUE(Tap("ButtonChestNext"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key", -1), 0);

    Build(manager->numKey);
    Win();
    EXPECT_FALSE(OnChests());
    EXPECT_TRUE(Shown(ui->winPopup));
}

}  // namespace
