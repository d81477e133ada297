#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using engine::Texture;

// Bytes are made only when wanted; every reader still sees a whole image.
TEST(TextureTest, UnwrittenImageReadsAsTransparentBlackOfItsSize) {
    Texture t(4, 2);
    EXPECT_EQ(t.GetPixel(3, 1), glm::u8vec4(0));
    EXPECT_EQ(t.Pixels().size(), 4u * 2u * 4u);
    t.Resize(3, 3);
    t.FlipVertically();
    t.SetPixel(2, 0, {1, 2, 3, 4});
    EXPECT_EQ(t.Pixels().size(), 3u * 3u * 4u);
    EXPECT_EQ(t.GetPixel(2, 0), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(t.GetPixel(0, 0), glm::u8vec4(0));
}

TEST(TextureTest, CoverageKeepsOnlyAlphaAndReadsAsWhite) {
    Texture t(2, 2, "Glyphs", engine::TextureFormat::Coverage);
    EXPECT_EQ(t.GetPixel(0, 0), glm::u8vec4(255, 255, 255, 0));
    t.SetPixel(1, 0, {10, 20, 30, 200});
    t.FlipVertically();
    EXPECT_EQ(t.Pixels().size(), 4u);
    EXPECT_EQ(t.GetPixel(1, 1), glm::u8vec4(255, 255, 255, 200));
    t.Fill({0, 0, 0, 7});
    EXPECT_EQ(t.GetPixel(0, 1).a, 7);
}

// Paints every byte 9, counting the paintings.
std::function<void(std::vector<uint8_t>&)> NinesCounted(int& paintings) {
    return [&paintings](std::vector<uint8_t>& bytes) {
        ++paintings;
        std::fill(bytes.begin(), bytes.end(), uint8_t{9});
    };
}

// A painting is done once, by whichever reader or writer comes first, and
// is dropped by a resize.
TEST(TextureTest, PaintsLaterOnceWhenFirstReadOrWritten) {
    int paintings = 0;
    const auto paint = NinesCounted(paintings);
    Texture read(2, 2);
    read.PaintLater(paint);
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(read.GetPixel(1, 1), glm::u8vec4(9));
    EXPECT_EQ(read.Pixels()[0], 9);
    EXPECT_EQ(paintings, 1);

    Texture written(2, 2);
    written.PaintLater(paint);
    written.SetPixel(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(written.GetPixel(0, 0), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(written.GetPixel(1, 0), glm::u8vec4(9));
    EXPECT_EQ(paintings, 2);

    Texture resized(2, 2);
    resized.PaintLater(paint);
    resized.Resize(3, 1);
    EXPECT_EQ(resized.GetPixel(2, 0), glm::u8vec4(0));
    EXPECT_EQ(paintings, 2);
}

// Once the GPU has it, a painted image lets its bytes go and paints them
// again when read; one written to keeps what was written.
TEST(TextureTest, APaintedImageIsHeldByTheGpuAloneUntilWrittenTo) {
    int paintings = 0;
    const auto paint = NinesCounted(paintings);
    Texture painted(2, 2);
    painted.PaintLater(paint);
    painted.Pixels();
    painted.Uploaded();
    EXPECT_EQ(painted.GetPixel(0, 0), glm::u8vec4(9));
    EXPECT_EQ(paintings, 2);

    Texture written(2, 2);
    written.PaintLater(paint);
    written.SetPixel(0, 0, {1, 2, 3, 4});
    written.Uploaded();
    EXPECT_EQ(written.GetPixel(0, 0), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(paintings, 3);
}

}  // namespace
