/*
 * Sets a screen size and the emulation flag, then compares the resulting safe area with a table of
 * expected rectangles.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace {

struct SafeAreaCase {
    int width, height;
    bool emulated;
    engine::Rect expected;
};

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {
protected:
    // Screen's size and emulation flag are static, so they would carry over into later tests
    // unless put back here.
    void TearDown() override {
        engine::Screen::SetEmulatedSafeArea(false);
        engine::Screen::SetSize(540, 960);
    }
};

TEST_P(SafeAreaTest, NotchAndHomeBarScaleWithTheScreenHeight) {
    const SafeAreaCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetEmulatedSafeArea(c.emulated);
    const engine::Rect r = engine::Screen::safeArea();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Without emulation the area is the whole screen. At height 960 the insets are 34 at the y origin
// and 960 - 34 - 882 = 44 at the far end; at 1920 both double, to 68 and 88.
INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaTest,
                         ::testing::Values(SafeAreaCase{540, 960, false, {0, 0, 540, 960}},
                                           SafeAreaCase{540, 960, true, {0, 34, 540, 882}},
                                           SafeAreaCase{1080, 1920, true, {0, 68, 1080, 1764}}));

}  // namespace
