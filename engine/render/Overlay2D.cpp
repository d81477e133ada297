/*
 * Queues quads, each stamped with the innermost clip rectangle of a stack that PushClip and
 * PopClip maintain.
 */
#include "engine/render/Overlay2D.h"

#include <algorithm>

namespace engine {

void Overlay2D::Quad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& colour,
                     const Texture* texture) {
    OverlayQuad q;
    std::copy(corners, corners + 4, q.corners.begin());
    std::copy(uvs, uvs + 4, q.uvs.begin());
    q.colour = colour;
    q.texture = texture;
    // Stored by value, so later pops leave queued quads unchanged.
    if (!clips.empty()) q.clip = clips.back();
    quads.push_back(q);
}

void Overlay2D::PushClip(const Rect& r) {
    Rect clip = r;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        const float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
        const float x1 = std::min(r.xMax(), outer.xMax()), y1 = std::min(r.yMax(), outer.yMax());
        // Disjoint clips give an empty one: x from 0 to 10 inside 20 to 30 yields width max(0, 10
        // - 20) = 0.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips.push_back(clip);
}

void Overlay2D::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void Overlay2D::Clear() {
    quads.clear();
    clips.clear();
}

}  // namespace engine
