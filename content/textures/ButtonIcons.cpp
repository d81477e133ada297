/*
 * Paints button pictograms from signed distance functions. Draw picks a function that combines a
 * few primitives with Union and Cut, and Paint evaluates it at each pixel centre and turns the
 * distance into alpha. Get runs this once per icon and keeps the texture in a static array.
 * Coordinates run from 0 to 1 whatever the pixel size, so changing SIZE rescales the icons without
 * touching their shapes.
 */
#include "content/textures/ButtonIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/textures/WhiteShape.h"

namespace content {
namespace {

using glm::vec2;

// Signed distances in the unit square (y up): negative inside.
float Disc(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// The band is centred on radius r: r 0.32 with w 0.08 fills from 0.28 to 0.36.
float Ring(vec2 p, vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w * 0.5f; }
float Segment(vec2 p, vec2 a, vec2 b, float w) {
    const vec2 ab = b - a;
    // Clamping to the two ends gives the stroke round caps, which reach w / 2 beyond a and b. The
    // ends must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - w * 0.5f;
}
// The half extents include the rounding: the box is shrunk by the radius and the distance is then
// grown back by it. So a larger radius rounds the corners without making the box bigger, and it
// should not exceed either half extent.
float Box(vec2 p, vec2 c, vec2 half, float radius = 0.0f) {
    const vec2 q = glm::abs(p - c) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    // The largest of the three edge distances, outward normals whichever way
    // the corners wind: exact enough for a pictogram's one-pixel edge.
    const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f ? 1.0f : -1.0f;
    auto edge = [&](vec2 u, vec2 v) { return turn * glm::dot(p - u, glm::normalize(vec2(v.y - u.y, u.x - v.x))); };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}
float Union(std::initializer_list<float> d) { return std::min(d); }
// A point stays inside only if it is in the shape and outside the hole. Order matters when
// combining: whatever is united after a cut is not cut by it.
float Cut(float shape, float hole) { return std::max(shape, -hole); }

using Shape = std::function<float(vec2)>;

Shape Draw(ButtonIcon icon) {
    switch (icon) {
        case ButtonIcon::Sweep:  // a broom, head down to the left
            return [](vec2 p) {
                // Subtracting from the distance moves all three edges outward by 0.02; the corners
                // stay sharp, since Triangle takes the largest edge distance.
                float head = Triangle(p, {0.16f, 0.1f}, {0.64f, 0.3f}, {0.42f, 0.56f}) - 0.02f;
                // Gaps between the bristles.
                for (float t : {0.33f, 0.5f, 0.67f})
                    head = Cut(head, Segment(p, glm::mix(vec2(0.16f, 0.1f), vec2(0.64f, 0.3f), t) + vec2(0.0f, -0.1f),
                                             glm::mix(vec2(0.16f, 0.1f), vec2(0.64f, 0.3f), t) * 0.55f +
                                                 vec2(0.42f, 0.56f) * 0.45f,
                                             0.035f));
                // The handle joins after the gaps are cut, so they cannot notch it.
                return Union({Segment(p, {0.8f, 0.9f}, {0.47f, 0.47f}, 0.08f), head});
            };
        case ButtonIcon::Vent:  // a grate: a frame with slats
            return [](vec2 p) {
                float d = Cut(Box(p, {0.5f, 0.5f}, {0.36f, 0.3f}, 0.08f), Box(p, {0.5f, 0.5f}, {0.26f, 0.2f}, 0.03f));
                for (float y : {0.38f, 0.5f, 0.62f}) d = std::min(d, Segment(p, {0.26f, y}, {0.74f, y}, 0.06f));
                return d;
            };
        case ButtonIcon::Door:  // a door ajar with its knob
            return [](vec2 p) {
                // The frame's opening spans x 0.34 to 0.66 and the leaf fills it only up to 0.58,
                // which leaves the gap of a door ajar. The knob is a hole, so it must be cut after
                // frame and leaf are joined.
                return Cut(Union({Cut(Box(p, {0.5f, 0.5f}, {0.24f, 0.36f}, 0.05f),
                                      Box(p, {0.5f, 0.5f}, {0.16f, 0.28f}, 0.02f)),
                                  Box(p, {0.46f, 0.5f}, {0.12f, 0.28f})}),
                           Disc(p, {0.53f, 0.5f}, 0.045f));
            };
        case ButtonIcon::Light:  // a bulb on its screw base
            return [](vec2 p) {
                return Union({Disc(p, {0.5f, 0.6f}, 0.24f), Box(p, {0.5f, 0.33f}, {0.11f, 0.09f}, 0.02f),
                              Box(p, {0.5f, 0.19f}, {0.07f, 0.04f}, 0.02f)});
            };
        case ButtonIcon::Shop:  // a shopping bag
            return [](vec2 p) {
                return Union({Box(p, {0.5f, 0.38f}, {0.3f, 0.24f}, 0.05f),
                              Cut(Ring(p, {0.5f, 0.64f}, 0.13f, 0.06f), Box(p, {0.5f, 0.5f}, {0.3f, 0.12f}))});
            };
        case ButtonIcon::Upgrade:  // an arrow up
            return [](vec2 p) {
                return Union({Triangle(p, {0.5f, 0.86f}, {0.18f, 0.52f}, {0.82f, 0.52f}),
                              Box(p, {0.5f, 0.34f}, {0.12f, 0.2f}, 0.02f)});
            };
        case ButtonIcon::Spin:  // a wheel with spokes
            return [](vec2 p) {
                float d = Union({Ring(p, {0.5f, 0.5f}, 0.32f, 0.08f), Disc(p, {0.5f, 0.5f}, 0.08f)});
                for (int i = 0; i < 4; ++i) {
                    // Spokes stand a quarter turn apart, starting at 22.5 degrees. Their length of
                    // 0.3 ends inside the rim, which spans 0.28 to 0.36, so no gap shows.
                    const float a = 0.785398f * static_cast<float>(i) * 2.0f + 0.392699f;
                    d = std::min(d, Segment(p, {0.5f, 0.5f}, vec2(0.5f) + 0.3f * vec2(std::cos(a), std::sin(a)), 0.05f));
                }
                // The pointer's tip at y 0.78 reaches down into the rim, whose top is at 0.86.
                return Union({d, Triangle(p, {0.5f, 0.78f}, {0.42f, 0.95f}, {0.58f, 0.95f})});
            };
        case ButtonIcon::Sound:  // a speaker with two waves
            return [](vec2 p) {
                const float waves = Union({Ring(p, {0.42f, 0.5f}, 0.2f, 0.06f), Ring(p, {0.42f, 0.5f}, 0.34f, 0.06f)});
                const float cone = Union({Box(p, {0.2f, 0.5f}, {0.08f, 0.11f}, 0.02f),
                                          Triangle(p, {0.16f, 0.5f}, {0.42f, 0.8f}, {0.42f, 0.2f})});
                // The box removes everything left of x 0.48, which leaves only the right-hand arcs
                // of the two rings as waves.
                return Union({cone, Cut(waves, Box(p, {0.22f, 0.5f}, {0.26f, 0.5f}))});
            };
        case ButtonIcon::Retry:  // a circling arrow
            return [](vec2 p) {
                // A wedge from the ring's centre opens the gap at the upper right. The arrowhead
                // is added afterwards, so the wedge does not bite into it.
                const float arc = Cut(Ring(p, {0.5f, 0.48f}, 0.28f, 0.09f), Triangle(p, {0.5f, 0.48f}, {0.62f, 1.0f}, {1.0f, 0.9f}));
                return Union({arc, Triangle(p, {0.56f, 0.96f}, {0.56f, 0.58f}, {0.86f, 0.77f})});
            };
        case ButtonIcon::Next:  // play / go on
            return [](vec2 p) { return Triangle(p, {0.28f, 0.18f}, {0.28f, 0.82f}, {0.82f, 0.5f}) - 0.03f; };
        case ButtonIcon::Back:  // an arrow to the left
            return [](vec2 p) {
                return Union({Triangle(p, {0.14f, 0.5f}, {0.5f, 0.82f}, {0.5f, 0.18f}),
                              Box(p, {0.62f, 0.5f}, {0.22f, 0.11f}, 0.02f)});
            };
        case ButtonIcon::Close:  // a cross
            return [](vec2 p) {
                return Union({Segment(p, {0.24f, 0.24f}, {0.76f, 0.76f}, 0.12f),
                              Segment(p, {0.24f, 0.76f}, {0.76f, 0.24f}, 0.12f)});
            };
        case ButtonIcon::Key:  // a key: a ring, a shaft and two teeth
            return [](vec2 p) {
                // Both teeth start on the shaft's centre line, so they stay joined to it.
                return Union({Ring(p, {0.3f, 0.62f}, 0.13f, 0.08f), Segment(p, {0.4f, 0.52f}, {0.78f, 0.18f}, 0.08f),
                              Segment(p, {0.66f, 0.29f}, {0.74f, 0.37f}, 0.07f),
                              Segment(p, {0.74f, 0.21f}, {0.82f, 0.29f}, 0.07f)});
            };
        case ButtonIcon::Pause:  // two bars
            return [](vec2 p) {
                return Union({Box(p, {0.36f, 0.5f}, {0.08f, 0.28f}, 0.03f), Box(p, {0.64f, 0.5f}, {0.08f, 0.28f}, 0.03f)});
            };
    }
    // A value outside the enum gets a distance of 1 everywhere, which Paint turns into a fully
    // transparent picture.
    return [](vec2) { return 1.0f; };
}

std::shared_ptr<engine::Texture> Paint(ButtonIcon icon) {
    const float pixel = 1.0f / ButtonIcons::SIZE;
    return WhiteShape::Build(ButtonIcons::SIZE, "ButtonIcon", [shape = Draw(icon), pixel](int x, int y) {
        // The half steps sample pixel centres. Row 0 maps to the smallest y, so the shapes' bottom
        // is painted first.
        const float d = shape({(x + 0.5f) * pixel, (y + 0.5f) * pixel});
        // Alpha is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel outside.
        return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);  // a one-pixel soft edge
    });
}

}  // namespace

const std::shared_ptr<engine::Texture>& ButtonIcons::Get(ButtonIcon icon) {
    // The array is sized by the last enumerator, so Pause must stay last in ButtonIcon or later
    // icons would index past the end. Being static, it also keeps the returned references valid.
    static std::array<std::shared_ptr<engine::Texture>, static_cast<size_t>(ButtonIcon::Pause) + 1> painted;
    auto& slot = painted[static_cast<size_t>(icon)];
    if (!slot) slot = Paint(icon);
    return slot;
}

}  // namespace content
