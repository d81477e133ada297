/*
 * Turns a rectangle, an optional sprite and the fill settings into quads for the painter. Paint()
 * draws the shadow first so that it lies underneath, then branches on the type: a sliced sprite
 * goes to PaintSliced(), while the other shapes are described in the rectangle's unit square and
 * pass through PaintUnit(), which scales them to rect units and looks up the matching UVs. Without
 * a sprite those shapes go out with a null texture in plain colour. Painting changes none of the
 * image's own fields.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float EIGHTH = PI / 4.0f;  // the unit square's corners and edge middles lie on these

// Where a ray from the centre of the unit square at `angle` leaves it.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component stretches the ray until it meets the square. At 45 degrees
    // d is about (0.707, 0.707), the factor is 0.707 and the point is the corner (1, 1).
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

}  // namespace

glm::vec2 Image::ToUv(glm::vec2 unit) const {
    const Rect uv = sprite ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height};
}

// Corners and UVs come from the same unit points, so a bar filled to 0.4 from the left shows the
// left 0.4 of its sprite, not all of it squeezed.
void Image::PaintUnit(const UiPainter& painter, const UiPlacement& placement, const glm::vec2 unit[4]) const {
    glm::vec2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = unit[i] * placement.size;
        uvs[i] = ToUv(unit[i]);
    }
    painter.Quad(placement, corners, uvs, PaintColour(), sprite ? sprite->texture.get() : nullptr);
}

void Image::PaintBox(const UiPainter& painter, const UiPlacement& placement, glm::vec2 lo, glm::vec2 hi) const {
    const glm::vec2 unit[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    PaintUnit(painter, placement, unit);
}

void Image::PaintRadial(const UiPainter& painter, const UiPlacement& placement, float amount) const {
    static constexpr float START[4] = {-PI / 2, 0.0f, PI / 2, PI};  // bottom, right, top, left
    // All four starts are multiples of an eighth turn, so the steps below end on the square's
    // corners and do not cut across one.
    const float start = START[std::clamp(fillOrigin, 0, 3)];
    const float sign = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * PI;
    // One triangle per eighth of the turn: within an eighth the square's edge
    // is straight, so the triangle is exact. Drawn as quads with a doubled corner.
    for (float t0 = 0.0f; t0 < sweep - 1e-6f; t0 += EIGHTH) {
        // An amount of 0.3 is 2.4 eighths: two full triangles and a last one of 0.4. The small
        // slack in the loop's condition stops rounding from adding a sliver.
        const float t1 = std::min(t0 + EIGHTH, sweep);
        const glm::vec2 unit[4] = {glm::vec2(0.5f), EdgePoint(start + sign * t0), EdgePoint(start + sign * t1),
                                   EdgePoint(start + sign * t1)};
        PaintUnit(painter, placement, unit);
    }
}

void Image::PaintSliced(const UiPainter& painter, const UiPlacement& placement, const Sprite& sprite,
                        float pixelsPerUnit, glm::vec2 lo, glm::vec2 hi, const glm::vec4& colour) {
    const Rect uv = sprite.uvRect();
    const glm::vec2 uvLo(uv.x, uv.y), uvHi(uv.x + uv.width, uv.y + uv.height);
    // The UV size of one sprite pixel; zero for an empty sprite rather than a division by zero.
    const glm::vec2 texel = sprite.rect.width > 0 && sprite.rect.height > 0
                                ? glm::vec2(uv.width / sprite.rect.width, uv.height / sprite.rect.height)
                                : glm::vec2(0.0f);
    // Edges in rect units, shrunk alike where the box cannot hold both.
    glm::vec2 edgeLo = glm::vec2(sprite.border.x, sprite.border.y) / std::max(pixelsPerUnit, 1e-4f);
    glm::vec2 edgeHi = glm::vec2(sprite.border.z, sprite.border.w) / std::max(pixelsPerUnit, 1e-4f);
    const glm::vec2 size = hi - lo;
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 20 and 30 in a box 25 wide give k = 0.5, so they become 10 and 15 and the
        // middle vanishes.
        const float need = edgeLo[axis] + edgeHi[axis];
        if (need > size[axis] && need > 0.0f) {
            const float k = std::max(size[axis], 0.0f) / need;
            edgeLo[axis] *= k;
            edgeHi[axis] *= k;
        }
    }
    const float xs[4] = {lo.x, lo.x + edgeLo.x, hi.x - edgeHi.x, hi.x};
    const float ys[4] = {lo.y, lo.y + edgeLo.y, hi.y - edgeHi.y, hi.y};
    // The UV cuts use the full border, so a shrunk border still shows all its pixels, only
    // smaller.
    const float us[4] = {uvLo.x, uvLo.x + sprite.border.x * texel.x, uvHi.x - sprite.border.z * texel.x, uvHi.x};
    const float vs[4] = {uvLo.y, uvLo.y + sprite.border.y * texel.y, uvHi.y - sprite.border.w * texel.y, uvHi.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Drops pieces with no area, such as the middle of a box that its borders fill.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const glm::vec2 corners[4] = {{xs[column], ys[row]}, {xs[column + 1], ys[row]},
                                          {xs[column + 1], ys[row + 1]}, {xs[column], ys[row + 1]}};
            const glm::vec2 uvs[4] = {{us[column], vs[row]}, {us[column + 1], vs[row]},
                                      {us[column + 1], vs[row + 1]}, {us[column], vs[row + 1]}};
            painter.Quad(placement, corners, uvs, colour, sprite.texture.get());
        }
}

void Image::Paint(const UiPainter& painter, const UiPlacement& placement) {
    if (shadow && shadowColor.a > 0.0f) {
        // Size 100 x 50, offset (0, -4) and spread 6 give a box from (-6, -10) to (106, 52).
        const glm::vec2 lo = shadowOffset - glm::vec2(shadowSpread), hi = placement.size + shadowOffset + shadowSpread;
        // Scaled by the image's own alpha, tint included, so the shadow fades with it.
        PaintSliced(painter, placement, *shadow, slicePixelsPerUnit, lo, hi,
                    shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, PaintColour().a));
    }
    if (type == Type::Sliced) {
        if (sprite)
            PaintSliced(painter, placement, *sprite, slicePixelsPerUnit, glm::vec2(0.0f), placement.size, PaintColour());
        else
            PaintBox(painter, placement, glm::vec2(0.0f), glm::vec2(1.0f));
        return;
    }
    if (type == Type::Simple) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (preserveAspect && sprite && sprite->rect.height > 0.0f && placement.size.x > 0.0f &&
            placement.size.y > 0.0f) {
            const float want = sprite->rect.width / sprite->rect.height;
            const float have = placement.size.x / placement.size.y;
            // The share of the rectangle the sprite takes on the axis it does not fill.
            if (have > want) {
                lo.x = 0.5f - 0.5f * want / have;
                hi.x = 1.0f - lo.x;
            } else {
                lo.y = 0.5f - 0.5f * have / want;
                hi.y = 1.0f - lo.y;
            }
        }
        PaintBox(painter, placement, lo, hi);
        return;
    }
    // Only filled images get this far; an empty fill draws nothing more, though its shadow has
    // already been painted.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == Right)
                PaintBox(painter, placement, {1.0f - amount, 0.0f}, glm::vec2(1.0f));
            else
                PaintBox(painter, placement, glm::vec2(0.0f), {amount, 1.0f});
            break;
        case FillMethod::Vertical:
            if (fillOrigin == Top)
                PaintBox(painter, placement, {0.0f, 1.0f - amount}, glm::vec2(1.0f));
            else
                PaintBox(painter, placement, glm::vec2(0.0f), {1.0f, amount});
            break;
        case FillMethod::Radial360: PaintRadial(painter, placement, amount); break;
    }
}

}  // namespace engine
