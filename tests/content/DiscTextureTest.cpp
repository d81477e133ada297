#include <gtest/gtest.h>

#include "content/textures/DiscTexture.h"
#include "engine/render/Texture.h"

namespace {

// Alpha at the middle, just inside the edge, and in a corner, for a plain
// disc and a rimmed one.
TEST(DiscTexture, IsRoundWithASolidRimWhenAsked) {
    const auto disc = content::DiscTexture::Build(64);
    const auto ring = content::DiscTexture::Build(64, 0.1f);
    EXPECT_EQ(disc->GetPixel(32, 32).a, 255);
    EXPECT_EQ(disc->GetPixel(0, 0).a, 0);
    EXPECT_EQ(disc->GetPixel(63, 63).a, 0);
    EXPECT_EQ(disc->GetPixel(32, 1).a, 255);  // the edge reaches the side
    EXPECT_EQ(ring->GetPixel(0, 0).a, 0);
    EXPECT_EQ(ring->GetPixel(32, 1).a, 255);
    EXPECT_GT(ring->GetPixel(32, 32).a, 0);
    EXPECT_LT(ring->GetPixel(32, 32).a, 160);
    EXPECT_EQ(ring->GetPixel(32, 32), (glm::u8vec4{255, 255, 255, ring->GetPixel(32, 32).a}));
}

}  // namespace
