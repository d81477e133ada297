/*
 * Pins the level rules, limits and one preference key of Constant, and checks which levels
 * IsBonusTurn accepts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/core/Constant.h"

namespace {

using game::Constant;

// Every other file reads these rules by name; their numbers are pinned here.
TEST(Constant, TheLevelRulesKeepTheirNumbers) {
    EXPECT_EQ(Constant::LEVEL_UNLOCK_BROOM, 20);
    EXPECT_EQ(Constant::LEVEL_UNLOCK_GHOST, 30);
    EXPECT_EQ(Constant::LEVEL_UNLOCK_LIGHT_OFF, 50);
    EXPECT_EQ(Constant::MAX_KEY, 3);
    EXPECT_EQ(Constant::MAX_EXP_NEW_WEAPON, 800);
    // A value saved under the old key would no longer be found if this text changed.
    EXPECT_EQ(Constant::KEY_IS_PLAYED_BONUS, "IsPlayedBonus");
}

TEST(Constant, ABonusTurnIsALevelThatIsAMultipleOfEight) {
    // Tries both neighbours of 8, and 84, which is a multiple of 4 but not of 8.
    const std::pair<int, bool> cases[] = {{1, false}, {7, false}, {8, true},   {9, false},
                                          {16, true}, {84, false}, {88, true}, {90, false}};
    for (const auto& [level, turn] : cases) EXPECT_EQ(game::IsBonusTurn(level), turn) << level;
}

}  // namespace
