/*
 * Paints a white five-pointed star with smoothed edges. StarOutline lays out the corners round a
 * unit circle, and Build tests a grid of points in each pixel with Inside, taking the share that
 * hits as alpha.
 */
#include "content/textures/StarTexture.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "content/textures/WhiteShape.h"

namespace content {
namespace {

constexpr int POINTS = 5;
constexpr float INNER = 0.42f;  // the inner corners' radius, of the outer's
constexpr int SAMPLES = 4;      // per pixel and axis, for the smooth edge

using Outline = std::array<glm::vec2, 2 * POINTS>;

Outline StarOutline() {
    Outline corners{};
    for (int i = 0; i < 2 * POINTS; ++i) {
        // Starts straight up and steps by 36 degrees, so even corners are tips and odd ones the
        // notches between them.
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / POINTS;
        const float radius = i % 2 == 0 ? 1.0f : INNER;
        corners[static_cast<size_t>(i)] = radius * glm::vec2(std::cos(angle), std::sin(angle));
    }
    return corners;
}

// Even-odd crossing test.
bool Inside(const Outline& outline, glm::vec2 p) {
    bool inside = false;
    // j trails i by one corner and starts at the last, which closes the outline.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec2 a = outline[i], b = outline[j];
        // The first test passes only when a.y and b.y differ, so the division that follows cannot
        // be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

std::shared_ptr<engine::Texture> StarTexture::Build(int size) {
    const float half = static_cast<float>(size) * 0.5f;
    return WhiteShape::Build(size, "Star", [outline = StarOutline(), half](int x, int y) {
        int hits = 0;
        for (int sy = 0; sy < SAMPLES; ++sy)
            for (int sx = 0; sx < SAMPLES; ++sx) {
                const glm::vec2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES,
                                  static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES};
                // Maps pixels to -1..1 about the centre, matching the outline's unit radius.
                hits += Inside(outline, (p - half) / half) ? 1 : 0;
            }
        // Whole steps of alpha, as many as the samples tell apart.
        return static_cast<float>(255 * hits / (SAMPLES * SAMPLES)) / 255.0f;
    });
}

}  // namespace content
