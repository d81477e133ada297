/*
 * Follows a rewarded video from the request to the payout and checks who gets paid. Fake screens
 * stand where the game's own would and write what they receive into one shared list; effects on
 * the game state are added to the same list afterwards. A table runs the kinds of reward with and
 * without a screen to pay into, and two further tests cover a request that replaces another and a
 * video that is never reported back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdsTest.h"
#include "core/Fakes.h"
#include "game/ads/IItemReward.h"
#include "game/ads/IMoneyReward.h"
#include "game/ads/ITreasureKeyReward.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/ITreasureReward.h"

namespace {

using game::TypeReward;

// Stand-ins for the screens a video pays into, each saying what it was paid.
using Paid = std::shared_ptr<std::vector<std::string>>;

// Serves as either win screen, so the name tells in the list which one was paid. The bonus it
// returns is the base of the payout: 40 becomes a count up to 120.
struct FakeWinScreen : engine::Component, game::IMoneyReward {
    Paid paid;
    std::string name;
    int32_t bonusMoney = 0;
    int32_t LevelBonusMoney() const override { return bonusMoney; }
    void ShowMoneyBonus(int32_t money) override { paid->push_back(name + " counts up to " + std::to_string(money)); }
};

struct FakeCell : engine::Component, game::IItemReward {
    Paid paid;
    void OnWatchAdsDone() override { paid->push_back("cell unlocks"); }
};

struct FakeUpgrade : engine::Component, game::IWeaponReward {
    Paid paid;
    void OnWatchAds(game::TypeWeapon type) override {
        paid->push_back(type == game::TypeWeapon::Gun ? "gun gains" : "knife gains");
    }
};

struct FakeTreasure : engine::Component, game::ITreasureReward {
    Paid paid;
    void OnTakeTreasure() override { paid->push_back("treasure taken"); }
};

struct FakeKeyChest : engine::Component, game::ITreasureKeyReward {
    Paid paid;
    void OnWatchReward() override { paid->push_back("three more keys"); }
};

// Separate bits, so one case can put up several screens: HUNT_HUD | UPGRADE | TREASURE | KEYS is 1
// + 8 + 16 + 32 = 57. Inside the fixtures below, the name Target means the member template and not
// this enum.
enum Target : unsigned { HUNT_HUD = 1, BONUS_HUD = 2, CELL = 4, UPGRADE = 8, TREASURE = 16, KEYS = 32 };

// One row of the table: which screens exist, what is asked for, and the exact list and money
// expected. An empty list means that nothing may be paid.
struct PayoutCase {
    const char* name;
    TypeReward type;
    unsigned targets;
    std::vector<std::string> paid;
    int32_t money;  // credited to the profile
};

void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

class RewardTest : public AdsTest {
protected:
    // Shared ownership keeps the list alive for the test and for the fakes alike, whichever goes
    // first; one case destroys its cell before the payout.
    Paid paid = std::make_shared<std::vector<std::string>>();

    // Works for any component with a paid member, and has to be used instead of a plain Add, which
    // would leave that pointer null.
    template <class T>
    T* Target(const char* name) {
        T* target = Add<T>(name);
        target->paid = paid;
        return target;
    }
};

class PayoutTest : public RewardTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(PayoutTest, AWatchedVideoPaysItsKindIntoTheScreenThatIsThereOrNothing) {
    const PayoutCase& c = GetParam();
    StartAds();
    mediation->rewardedReady = true;
    if (c.targets & HUNT_HUD) {
        auto* hud = Target<FakeWinScreen>("UIManager");
        hud->name = "hunt HUD";
        hud->bonusMoney = 100;
    }
    if (c.targets & BONUS_HUD) {
        auto* hud = Target<FakeWinScreen>("UIManagerBonus");
        hud->name = "bonus HUD";
        hud->bonusMoney = 40;
    }
    FakeUpgrade* upgrade = c.targets & UPGRADE ? Target<FakeUpgrade>("UpgradeWeapon") : nullptr;
    if (c.targets & TREASURE) Target<FakeTreasure>("BonusTreasure");
    if (c.targets & KEYS) Target<FakeKeyChest>("TreasureScreen");
    // The bonus item, the player and the level are set up for every case and not just for their
    // own kinds, so a payout that strays into the wrong kind shows up in the list.
    gm->listSkin.data.push_back(std::make_shared<game::ItemData>(game::ItemData{3, "Stripes", false, 0, 2, 0}));
    gm->currentItemBonus = "Stripes";
    gm->currentTypeItem = game::TypeItem::Skin;
    auto* player = Add<FakePlayer>("Player");
    gm->mPlayer = player;
    gm->currentLevel = 4;
    // An empty scene under the current level's name, so that a retry has something to load and the
    // active scene's name gives it away.
    world.RegisterScene("Level_4", [] {});
    const int32_t moneyBefore = gm->currentMoney;

    if (c.type == TypeReward::Item) {
        auto* cell = Target<FakeCell>("Cell");
        ads->ShowRewardAd(c.type, cell);
        // A shop cell gone by the time the video pays (another scene).
        if (!(c.targets & CELL)) engine::Destroy(cell->gameObject());
    } else if (c.type == TypeReward::Weapon) {
        // The upgrade pointer is null when the case has no such screen, and the payout must then
        // pay nothing.
        ads->ShowRewardAd(c.type, game::TypeWeapon::Gun, upgrade);
    } else {
        ads->ShowRewardAd(c.type);
    }
    // Lets a destroyed cell really go before the video pays, so the payout meets a cell that is no
    // longer there.
    Step();

    // Opened just before the payout, so lines printed during the setup do not count.
    DebugLines lines;
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    const std::vector<std::string> debug = lines.Take();

    // These effects pass through no fake, so they are read from the game state. Their order in the
    // list is the order of the checks here, which the Retry row has to follow.
    if (gm->listSkin.data[0]->unlocked) paid->push_back("bonus item unlocked");
    if (gm->hasRetryReward) paid->push_back("retry in the dark");
    if (std::count(player->calls.begin(), player->calls.end(), "ReturnObject")) paid->push_back("player returns models");
    // The reload shows in the active scene's name after a further frame.
    Step();
    if (world.ActiveSceneName() == "Level_4") paid->push_back("level reloads");

    EXPECT_EQ(*paid, c.paid);
    // Just the extra two thirds are credited: a bonus of 100 counts up to 300 on the screen and
    // adds 200 to the profile.
    EXPECT_EQ(gm->currentMoney - moneyBefore, c.money);
    EXPECT_EQ(ads->typeReward, TypeReward::None);
    const auto nothingPaid = std::count_if(debug.begin(), debug.end(), [](const std::string& line) {
        return line.find("nothing paid") != std::string::npos;
    });
    // A real kind that finds nothing to pay into must say so exactly once. A paid video and the
    // kind None must not say it at all.
    EXPECT_EQ(nothingPaid, c.paid.empty() && c.type != TypeReward::None ? 1 : 0) << ::testing::PrintToString(debug);
}

// The last row puts up several screens and asks for None, so it would catch a payout that goes by
// the screens present instead of by the request. The row names become test names and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PayoutTest,
    ::testing::Values(
        PayoutCase{"MoneyOnTheHuntWin", TypeReward::Money, HUNT_HUD, {"hunt HUD counts up to 300"}, 200},
        PayoutCase{"MoneyOnTheBonusWin", TypeReward::Money, BONUS_HUD, {"bonus HUD counts up to 120"}, 80},
        PayoutCase{"MoneyWithoutAWinScreen", TypeReward::Money, 0, {}, 0},
        PayoutCase{"ItemToTheAskingCell", TypeReward::Item, CELL, {"cell unlocks"}, 0},
        PayoutCase{"ItemWhenTheCellIsGone", TypeReward::Item, 0, {}, 0},
        PayoutCase{"ItemBonus", TypeReward::ItemBonus, 0, {"bonus item unlocked"}, 0},
        PayoutCase{"WeaponToTheUpgradeScreen", TypeReward::Weapon, UPGRADE, {"gun gains"}, 0},
        PayoutCase{"WeaponWithoutTheScreen", TypeReward::Weapon, 0, {}, 0},
        PayoutCase{"TreasureToThePopup", TypeReward::Treasure, TREASURE, {"treasure taken"}, 0},
        PayoutCase{"TreasureWithoutThePopup", TypeReward::Treasure, 0, {}, 0},
        PayoutCase{"TreasureKeyToTheChests", TypeReward::TreasureKey, KEYS, {"three more keys"}, 0},
        PayoutCase{"TreasureKeyWithoutTheChests", TypeReward::TreasureKey, 0, {}, 0},
        PayoutCase{"Retry", TypeReward::Retry, 0, {"retry in the dark", "player returns models", "level reloads"}, 0},
        PayoutCase{"NoneWithEveryScreenThere", TypeReward::None, HUNT_HUD | UPGRADE | TREASURE | KEYS, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, ASecondRequestBeforeThePayoutReplacesTheFirst) {
    StartAds();
    mediation->rewardedReady = true;
    auto* cell = Target<FakeCell>("Cell");
    Target<FakeKeyChest>("TreasureScreen");
    ads->ShowRewardAd(TypeReward::Item, cell);
    // The manager has one place for a pending reward. The cell still exists and could be paid, yet
    // the later request is the one that counts.
    ads->ShowRewardAd(TypeReward::TreasureKey);
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    EXPECT_EQ(*paid, (std::vector<std::string>{"three more keys"}));
}

TEST_F(RewardTest, AVideoThatFailsToShowKeepsItsRewardPendingUntilTheNextRequest) {
    StartAds();
    mediation->rewardedReady = true;
    Target<FakeTreasure>("BonusTreasure");
    ads->ShowRewardAd(TypeReward::Treasure);
    // No time limit clears the reward: after ten seconds without a callback it is still pending.
    RunSeconds(10.0f);  // the service never reports the video
    EXPECT_EQ(ads->typeReward, TypeReward::Treasure);
    // The new request overwrites the pending treasure with None, so the video watched next pays
    // nothing although the treasure screen is there. It gets that far because a video is ready;
    // without one, a request is turned away.
    ads->ShowRewardAd(TypeReward::None);
    mediation->WatchToTheEnd(settings.AD_UNIT_REWARD);
    EXPECT_TRUE(paid->empty());
}

}  // namespace
