/*
 * Fills a square texture straight away with white whose alpha depends on each pixel's distance
 * from the centre, so the caller gets it back fully painted.
 */
#include "content/textures/VignetteTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr float CLEAR_RADIUS = 0.45f;  // of the half size, untouched
constexpr float SOLID_RADIUS = 1.25f;  // the corners reach full colour

}  // namespace

std::shared_ptr<engine::Texture> VignetteTexture::Build(int size) {
    auto texture = std::make_shared<engine::Texture>(size, size, "Vignette");
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            // Distance is in half sizes: the middle of a side lies near 1, giving t about 0.69 and
            // alpha about 0.47 once squared. A corner lies near 1.41, past the solid radius, so
            // the clamp holds it at full. Squaring lets the tint start gently.
            const float t = std::clamp((r - CLEAR_RADIUS) / (SOLID_RADIUS - CLEAR_RADIUS), 0.0f, 1.0f);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(t * t * 255.0f))});
        }
    return texture;
}

}  // namespace content
