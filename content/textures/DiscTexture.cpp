/*
 * Paints a white disc, with or without a rim, and keeps it in a static map, so a later call with
 * the same size and rim width shares the texture. The map's key is the exact float.
 */
#include "content/textures/DiscTexture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "content/textures/WhiteShape.h"

namespace content {
namespace {

constexpr float INSIDE_ALPHA = 0.45f;  // of a rimmed disc

}  // namespace

std::shared_ptr<engine::Texture> DiscTexture::Build(int size, float rimWidth) {
    static std::map<std::pair<int, float>, std::shared_ptr<engine::Texture>> painted;
    auto& texture = painted[{size, rimWidth}];
    if (texture) return texture;
    const float half = static_cast<float>(size) * 0.5f;
    const float edge = 1.0f / half;  // one pixel, in radii
    texture = WhiteShape::Build(size, rimWidth > 0.0f ? "Ring" : "Disc", [half, edge, rimWidth](int x, int y) {
        const float r = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
        float alpha = std::clamp((1.0f - r) / edge, 0.0f, 1.0f);
        if (rimWidth > 0.0f) {
            // For size 64 and rimWidth 0.2, alpha climbs from 0.45 at r 0.8 to 1 at about 0.83;
            // beyond that the band is solid up to the soft outer edge.
            const float rim = std::clamp((r - (1.0f - rimWidth)) / edge, 0.0f, 1.0f);
            alpha *= INSIDE_ALPHA + (1.0f - INSIDE_ALPHA) * rim;
        }
        return alpha;
    });
    return texture;
}

}  // namespace content
