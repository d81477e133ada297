#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "content/textures/WheelTexture.h"
#include "engine/render/Texture.h"

namespace {

// The wheel screen counts segments clockwise from the top, where the pointer
// stands; the picture must too, or the wheel stops on a wrong-looking wedge.
TEST(WheelTexture, WedgesRunClockwiseFromTheTop) {
    constexpr int SIZE = 256;
    std::array<glm::vec4, 7> colours{};
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = {static_cast<float>(i + 1) * 30.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    const auto wheel = content::WheelTexture::Build(SIZE, colours);
    const float wedge = glm::two_pi<float>() / static_cast<float>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        const float clockwise = (static_cast<float>(i) + 0.5f) * wedge;
        // Row 0 is the bottom row: up is +y.
        const int x = static_cast<int>(SIZE * 0.5f + SIZE * 0.3f * std::sin(clockwise));
        const int y = static_cast<int>(SIZE * 0.5f + SIZE * 0.3f * std::cos(clockwise));
        EXPECT_EQ(wheel->GetPixel(x, y), (glm::u8vec4{(i + 1) * 30, 0, 0, 255})) << "segment " << i;
    }
    EXPECT_EQ(wheel->GetPixel(0, 0).a, 0);  // round
}

}  // namespace
