#include "content/textures/DiscTexture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr float INSIDE_ALPHA = 0.45f;  // of a rimmed disc

}  // namespace

std::shared_ptr<engine::Texture> DiscTexture::Build(int size, float rimWidth) {
    static std::map<std::pair<int, float>, std::shared_ptr<engine::Texture>> painted;
    auto& texture = painted[{size, rimWidth}];
    if (texture) return texture;
    texture = std::make_shared<engine::Texture>(size, size, rimWidth > 0.0f ? "Ring" : "Disc");
    const float half = static_cast<float>(size) * 0.5f;
    const float edge = 1.0f / half;  // one pixel, in radii
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            float alpha = std::clamp((1.0f - r) / edge, 0.0f, 1.0f);
            if (rimWidth > 0.0f) {
                const float rim = std::clamp((r - (1.0f - rimWidth)) / edge, 0.0f, 1.0f);
                alpha *= INSIDE_ALPHA + (1.0f - INSIDE_ALPHA) * rim;
            }
            texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))});
        }
    return texture;
}

}  // namespace content
