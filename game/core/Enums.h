#pragma once
#include <cstdint>

namespace game {

// The numbers are what the profile stores; TypeTreasure, TypeSpin and
// TypeTreasureKey values are also band limits and money amounts.

enum class GameState : int32_t { Start = 0, Running = 1, Pause = 2, GameOver = 3 };

enum class TypeItem : int32_t { Skin = 0, Hat = 1, Pet = 2 };

enum class TypeWeapon : int32_t { Knife = 0, Gun = 1 };

enum class TypeReward : int32_t {
    None = 0,
    Money = 1,
    Item = 2,
    ItemBonus = 3,
    Weapon = 4,
    Treasure = 5,
    TreasureKey = 6,
    Retry = 7,
};

enum class TypeTreasure : int32_t {
    None = 0,  // nothing drawn yet, so a payout pays nothing
    TinyMoney = 10,
    SmallMoney = 25,
    MediumMoney = 40,
    BigMoney = 50,
    Skin = 70,
    Speed = 85,
    Electric = 100,
};

enum class TypeSpin : int32_t {
    TinyMoney = 20,
    SmallMoney = 35,
    MediumMoney = 50,
    BigMoney = 65,
    Hat = 80,
    Skin = 95,
    Pet = 100,
};

enum class TypeTreasureKey : int32_t {
    Money_1 = 30,
    Money_2 = 50,
    Money_3 = 80,
    Money_4 = 100,
    Money_5 = 120,
    Money_6 = 150,
    Money_7 = 180,
    Money_8 = 200,
    Item = 201,
};

// The ad manager's format enum; it lives here so analytics can name it
// without the ad layer.
enum class TypeAds : int32_t { Interstitial = 0, Reward = 1, Banner = 2 };

}  // namespace game
