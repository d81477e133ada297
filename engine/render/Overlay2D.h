#pragma once
#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

class Texture;

// One screen-space quad of the overlay.
struct OverlayQuad {
    std::array<glm::vec2, 4> corners;  // pixels, origin bottom-left: BL, BR, TR, TL
    std::array<glm::vec2, 4> uvs;
    glm::vec4 colour{1.0f};
    const Texture* texture = nullptr;  // nullptr = white
    std::optional<Rect> clip;          // pixels; nothing outside is drawn
};

// A per-frame queue of screen-space textured quads (the user interface).
// Filled during Render() hooks; the RenderSystem draws it after all cameras,
// in submission order with alpha blending, then clears it. Textures must
// stay alive until then.
class Overlay2D {
public:
    static void Quad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& colour,
                     const Texture* texture);
    // Clips the quads submitted until the matching PopClip (nested clips
    // intersect), as a scrolling list or a mask needs.
    static void PushClip(const Rect& pixels);
    static void PopClip();
    static void Clear();

    static const std::vector<OverlayQuad>& Quads() { return quads; }

private:
    static inline std::vector<OverlayQuad> quads;
    static inline std::vector<Rect> clips;
};

}  // namespace engine
