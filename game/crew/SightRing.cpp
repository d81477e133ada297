#include "game/crew/SightRing.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/hunt/Billboard.h"

namespace game {
namespace {

constexpr int SEGMENTS = 72;  // round at the full radius as seen from above
constexpr float HAIRLINE = 0.3f;  // of the edge's width

// A flat band between two radii, seen only from above.
engine::MeshPart Band(float inner, float outer, const glm::vec4& colour) {
    return {engine::MeshBuilder::Annulus(inner, outer, SEGMENTS), glm::mat4(1.0f), colour};
}

}  // namespace

void SightRing::Start() {
    if (!WorldIsDrawn()) {
        SetEnabled(false);  // only the eye reads the ring: the sight is the sphere's
        return;
    }
    if (radar && ring) return;
    engine::Debug::LogWarning("%s: a sight ring needs its sight sphere and its renderer", gameObject()->name.c_str());
    SetEnabled(false);
}

void SightRing::LateUpdate() {
    if (radar->radius != radius) {
        radius = radar->radius;
        // Each part starts where the one inside it stops, so nothing is
        // blended twice; the vertex colours carry the alphas, the material
        // the owner's colour (black stays black under it).
        const float band = radius - std::min(edgeWidth, radius);
        const float hairline = radius - std::min(edgeWidth, radius) * HAIRLINE;
        ring->mesh = radius <= 0.0f
                         ? nullptr
                         : engine::MeshBuilder::Merge({
                               Band(0.0f, band, {1.0f, 1.0f, 1.0f, fillAlpha}),
                               Band(band, hairline, {1.0f, 1.0f, 1.0f, edgeAlpha}),
                               Band(hairline, radius, {0.0f, 0.0f, 0.0f, outlineAlpha}),
                           });
        // This ring's own, remade when the radius moves: only the GPU needs it.
        if (ring->mesh) ring->mesh->keepOnCpu = false;
    }
    if (!tint || !tint->sharedMaterial()) return;
    glm::vec4 c = tint->sharedMaterial()->color();
    c.a = 1.0f;  // the mesh's own alpha says how see-through each part is
    if (c == colour) return;
    colour = c;
    ring->material()->SetColor(c);
}

}  // namespace game
