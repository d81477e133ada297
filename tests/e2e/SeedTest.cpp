#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"

namespace {

// The bonus item that a first launch on a fresh profile draws and saves.
std::string BonusItemOfAFirstLaunch(const std::string& arguments) {
    char folder[] = "/tmp/stowaway-seed-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " --headless --mute --seconds 6 --profile " +
                                folder + " " + arguments + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string item = engine::PrefStore::Open(folder)->GetString(game::Constant::KEY_CURRENT_ITEM_BONUS);
    std::filesystem::remove_all(folder);
    return item;
}

TEST(Launch, WithoutASeedFreshProfilesDrawDifferentBonusItems) {
    // Ten items qualify; four launches drawing one and the same is a chance
    // of one in a thousand.
    std::set<std::string> items;
    for (int i = 0; i < 4; ++i) {
        const std::string item = BonusItemOfAFirstLaunch("");
        ASSERT_FALSE(item.empty());
        items.insert(item);
    }
    EXPECT_GT(items.size(), 1u);
}

TEST(Launch, TheSameSeedDrawsTheSameBonusItem) {
    for (const char* seed : {"--seed 3", "--seed 11"}) {
        const std::string item = BonusItemOfAFirstLaunch(seed);
        ASSERT_FALSE(item.empty());
        EXPECT_EQ(BonusItemOfAFirstLaunch(seed), item) << seed;
    }
}

}  // namespace
