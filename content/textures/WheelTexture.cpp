#include "content/textures/WheelTexture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/ui/Palette.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr float RIM = 0.06f;          // of the radius
constexpr float SPOKE_PIXELS = 2.5f;  // half a spoke's width
constexpr glm::vec4 SPOKE{0.1f, 0.1f, 0.16f, 1.0f};

glm::u8vec4 Bytes(const glm::vec4& colour, float alpha) {
    const glm::vec4 c{glm::vec3(colour), colour.a * alpha};
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<engine::Texture> WheelTexture::Build(int size, std::span<const glm::vec4> colours) {
    auto texture = std::make_shared<engine::Texture>(size, size, "Wheel");
    const float half = static_cast<float>(size) * 0.5f;
    const float wedge = glm::two_pi<float>() / static_cast<float>(colours.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
            const float r = glm::length(p) / half;
            const float alpha = std::clamp((1.0f - r) * half, 0.0f, 1.0f);  // a one-pixel smooth edge
            // Clockwise from the top; row 0 is the bottom row.
            float clockwise = glm::half_pi<float>() - std::atan2(p.y, p.x);
            if (clockwise < 0.0f) clockwise += glm::two_pi<float>();
            const int index = std::min(static_cast<int>(clockwise / wedge), static_cast<int>(colours.size()) - 1);
            const float fromEdge = std::fmod(clockwise, wedge);
            const float spoke = std::min(fromEdge, wedge - fromEdge) * glm::length(p);
            glm::vec4 colour = colours[static_cast<size_t>(index)];
            if (r > 1.0f - RIM)
                colour = ui::Palette::KEY_GOLD;
            else if (spoke < SPOKE_PIXELS)
                colour = SPOKE;
            texture->SetPixel(x, y, Bytes(colour, alpha));
        }
    return texture;
}

}  // namespace content
