/*
 * Maps a quad's four corners to the screen, by the placement alone or also by the projector, and
 * queues it on Overlay2D; glyphs go the same way, one quad each.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/Overlay2D.h"

namespace engine {

std::optional<glm::vec2> UiPainter::ToScreen(const UiPlacement& placement, glm::vec2 local) const {
    if (!project) return placement.ToScreen(local);
    return project(glm::vec3(placement.matrix * glm::vec4(local, 0.0f, 1.0f)));
}

void UiPainter::Quad(const UiPlacement& placement, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                     const glm::vec4& colour, const Texture* texture) const {
    // A fully transparent quad is dropped before any corner is projected.
    if (colour.a <= 0.0f) return;
    glm::vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const auto p = ToScreen(placement, corners[i]);
        if (!p) return;  // partly behind the camera
        screen[i] = *p;
    }
    Overlay2D::Quad(screen, uvs, colour, texture);
}

void UiPainter::Glyphs(const UiPlacement& placement, const std::vector<TextLayout::PlacedGlyph>& glyphs,
                       const glm::vec4& colour, const Texture* atlas) const {
    for (const auto& g : glyphs) {
        const glm::vec2 corners[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
        const glm::vec2 uvs[4] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}};
        Quad(placement, corners, uvs, colour, atlas);
    }
}

// Measures one canvas unit along x after the mapping: a matrix that scales by 2 gives 2. If either
// end has no screen point, the answer is 1.
float UiPainter::PixelsPerUnit(const UiPlacement& placement) const {
    const auto a = ToScreen(placement, {0.0f, 0.0f});
    const auto b = ToScreen(placement, {1.0f, 0.0f});
    return a && b ? glm::length(*b - *a) : 1.0f;
}

}  // namespace engine
