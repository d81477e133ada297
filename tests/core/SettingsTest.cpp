/*
 * Checks how the game settings load: the shipped values alone, then a settings.json in a temporary
 * folder laid over them. Load replaces one process-wide object that Current returns, so the
 * fixture loads the shipped values again after each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/Settings.h"

namespace {
namespace fs = std::filesystem;

bool IsHex16(const std::string& s) {
    return s.size() == 16 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

class SettingsTest : public ::testing::Test {
protected:
    // The process id keeps test runs at the same time out of each other's folder, which TearDown
    // deletes whole.
    fs::path folder = fs::temp_directory_path() / ("stowaway-settings-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        fs::remove_all(folder);
        game::Settings::Load({});
    }
    void WriteLocal(const std::string& text) { std::ofstream(folder / "settings.json") << text; }
};

TEST_F(SettingsTest, ShippedValuesHaveTheShapeTheAdServiceWants) {
    game::Settings::Load({});
    const game::Settings& s = game::Settings::Current();
    for (const std::string* unit : {&s.AD_UNIT_BANNER, &s.AD_UNIT_INTERSTITIAL, &s.AD_UNIT_REWARD, &s.AD_UNIT_MREC})
        EXPECT_TRUE(IsHex16(*unit)) << *unit;
    EXPECT_EQ(s.AD_SDK_KEY.size(), 86u);
    EXPECT_TRUE(std::all_of(s.AD_SDK_KEY.begin(), s.AD_SDK_KEY.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }));
}

TEST_F(SettingsTest, TheProfileFileOverridesMemberByMember) {
    game::Settings::Load({});
    const game::Settings shipped = game::Settings::Current();
    WriteLocal(R"({"AD_UNIT_REWARD":"abcdef0123456789","unknown":1})");
    game::Settings::Load(folder.string());
    EXPECT_EQ(game::Settings::Current().AD_UNIT_REWARD, "abcdef0123456789");
    EXPECT_EQ(game::Settings::Current().AD_UNIT_BANNER, shipped.AD_UNIT_BANNER);

    // A number where text belongs, in an object cut off before its closing brace. The reload gives
    // the shipped value again and drops the earlier override.
    WriteLocal(R"({"AD_UNIT_REWARD":5)");
    game::Settings::Load(folder.string());
    EXPECT_EQ(game::Settings::Current().AD_UNIT_REWARD, shipped.AD_UNIT_REWARD);
}

}  // namespace
