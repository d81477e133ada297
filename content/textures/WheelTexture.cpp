/*
 * Draws a wheel of coloured wedges, spokes and a rim by classifying each pixel from its polar
 * position. Build only records the size and a copy of the colours in a callback; Paint does the
 * work when the texture runs that callback. Paint converts the plain colours to bytes beforehand
 * and mixes others only where the edge needs a partial alpha.
 */
#include "content/textures/WheelTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/ui/Palette.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr float RIM = 0.06f;          // of the radius
constexpr float SPOKE_PIXELS = 2.5f;  // half a spoke's width
constexpr glm::vec4 SPOKE{0.1f, 0.1f, 0.16f, 1.0f};

// Scales the colour's own alpha, then clamps before rounding, so no channel can leave the byte
// range.
glm::u8vec4 Bytes(const glm::vec4& colour, float alpha) {
    const glm::vec4 c{glm::vec3(colour), colour.a * alpha};
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// An arc tangent a pixel: worked out only once the wheel is drawn or read.
void Paint(int size, const std::vector<glm::vec4>& colours, std::vector<uint8_t>& pixels) {
    const float half = static_cast<float>(size) * 0.5f;
    const float wedge = glm::two_pi<float>() / static_cast<float>(colours.size());
    // Whole pixels far outnumber the edge's: their bytes are worked out once a colour.
    std::vector<glm::u8vec4> solid;
    for (const glm::vec4& c : colours) solid.push_back(Bytes(c, 1.0f));
    const glm::u8vec4 solidSpoke = Bytes(SPOKE, 1.0f), solidRim = Bytes(ui::Palette::KEY_GOLD, 1.0f);
    // Keeps the gold channels at zero alpha, so blending with a neighbouring edge pixel brings in
    // no dark fringe.
    const glm::u8vec4 outside = Bytes(ui::Palette::KEY_GOLD, 0.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
            const float r = glm::length(p) / half;
            const float alpha = std::clamp((1.0f - r) * half, 0.0f, 1.0f);  // a one-pixel smooth edge
            glm::u8vec4 bytes;
            // The rim is tested first, so wedges and spokes end beneath it. From 34 pixels up it
            // is over a pixel thick and holds the whole smooth edge; smaller wheels need the
            // partial alpha in the other branch too.
            if (r > 1.0f - RIM) {
                bytes = alpha == 1.0f ? solidRim : alpha == 0.0f ? outside : Bytes(ui::Palette::KEY_GOLD, alpha);
            } else {
                // Clockwise from the top; row 0 is the bottom row.
                float clockwise = glm::half_pi<float>() - std::atan2(p.y, p.x);
                // A pixel up and to the left has an arc tangent of 135 degrees, so 90 - 135 = -45
                // becomes 315, in the last part of the turn.
                if (clockwise < 0.0f) clockwise += glm::two_pi<float>();
                const int wedges = static_cast<int>(colours.size());
                // Rounding may bring the quotient up to the wedge count just before a full turn;
                // the cap keeps it on the last colour.
                const auto index = static_cast<size_t>(std::min(static_cast<int>(clockwise / wedge), wedges - 1));
                const float fromEdge = std::fmod(clockwise, wedge);
                // Angle times radius is an arc length in pixels, so a spoke stays equally wide all
                // the way out. Near the centre every angle qualifies: with six wedges, the spokes
                // merge into a dark hub about 4.8 pixels in radius.
                const bool spoke = std::min(fromEdge, wedge - fromEdge) * glm::length(p) < SPOKE_PIXELS;
                const glm::vec4& colour = spoke ? SPOKE : colours[index];
                bytes = alpha == 1.0f ? (spoke ? solidSpoke : solid[index]) : Bytes(colour, alpha);
            }
            std::memcpy(&pixels[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4],
                        &bytes, 4);
        }
}

}  // namespace

std::shared_ptr<engine::Texture> WheelTexture::Build(int size, std::span<const glm::vec4> colours) {
    auto texture = std::make_shared<engine::Texture>(size, size, "Wheel");
    // The span may point at colours that are gone by the time the callback runs, so the callback
    // owns a copy.
    texture->PaintLater([size, colours = std::vector<glm::vec4>(colours.begin(), colours.end())](std::vector<uint8_t>& pixels) {
        Paint(size, colours, pixels);
    });
    return texture;
}

}  // namespace content
