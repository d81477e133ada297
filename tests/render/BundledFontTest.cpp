#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Font.h"

namespace {

// The game writes with its own cut of the font: every letter a caption uses
// must have survived the cut, or it shows as a blank box.
TEST(BundledFont, HoldsEveryCharacterTheGameWrites) {
    engine::Font font(std::string(STOWAWAY_DATA_DIR) + "/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font.available());
    for (char32_t c = U' '; c <= U'~'; ++c) EXPECT_TRUE(font.Provides(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'\u25B6', U'\u00D7', U'\u2026', U'\u00E9'}) EXPECT_TRUE(font.Provides(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font.Provides(U'\u4E2D'));  // the cut keeps no more than it should
}

}  // namespace
