/*
 * Turns the enabled renderers and lights into sorted draw lists for one camera. Build first
 * gathers the usable point lights, then drops renderers by layer, empty mesh and view volume, and
 * splits the survivors into one item per material slot. Sorting comes last, once both lists are
 * complete. The lists are refilled by each call, so their contents hold only until the next camera
 * is built.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// The six planes of the view volume, pointing inward.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, so these gather the matrix rows. A point is inside when -w <= x
    // <= w, and r3 + r0 tests w + x >= 0.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Outside(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        const float distance = glm::dot(n, b.center) + p.w;
        // How far the box extends along the normal. With n = (1, 0, 0), distance -2 and reach 1
        // the box is outside; reach 3 would keep it. The planes need no normalizing, as both terms
        // scale alike.
        const float reach = glm::dot(glm::abs(n), b.extents);
        if (distance + reach < 0.0f) return true;
    }
    // A box near a corner of the volume can pass while out of view, which costs a draw but loses
    // nothing visible.
    return false;
}

// The point lights that reach the bounds, nearest first.
int PickLights(const Bounds& b, const std::vector<const Light*>& points,
               std::array<const Light*, DrawList::MAX_POINT_LIGHTS>& out) {
    struct Reach {
        float distance;
        const Light* light;
    };
    std::vector<Reach> reaching;
    // The box counts as the sphere around it: extents (1, 2, 2) give 3, so a light of range 10
    // reaches it from under 13 away.
    const float radius = glm::length(b.extents);
    for (const Light* l : points) {
        const float d = glm::distance(l->transform()->Position(), b.center);
        if (d < l->range + radius) reaching.push_back({d, l});
    }
    std::sort(reaching.begin(), reaching.end(), [](const Reach& a, const Reach& c) { return a.distance < c.distance; });
    const int count = std::min(static_cast<int>(reaching.size()), DrawList::MAX_POINT_LIGHTS);
    for (int i = 0; i < count; ++i) out[i] = reaching[i].light;
    return count;
}

}  // namespace

void DrawList::Build(uint32_t cullingMask, const glm::mat4& view, const glm::mat4& viewProjection) {
    opaque.clear();
    transparent.clear();
    blobs.clear();
    const auto planes = FrustumPlanes(viewProjection);
    std::vector<const Light*>& points = pointLights;
    points.clear();
    for (const Light* l : Light::Enabled())
        if (l->type == LightType::Point && l->intensity > 0.0f && l->range > 0.0f) points.push_back(l);

    for (const MeshRenderer* r : MeshRenderer::Enabled()) {
        const int layer = r->gameObject()->layer;
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // 32 and more is undefined.
        if (layer < 0 || layer > 31 || !((cullingMask >> layer) & 1u)) continue;
        if (!r->mesh || r->mesh->IndexCount() == 0) continue;
        const glm::mat4 model = r->transform()->LocalToWorldMatrix();
        const Bounds bounds = r->mesh->bounds().Transformed(model);
        if (Outside(planes, bounds)) continue;
        if (r->shadowBlob) {
            const float radius = r->shadowBlobRadius > 0.0f ? r->shadowBlobRadius
                                                             : std::max(bounds.extents.x, bounds.extents.z) * 1.15f;
            // Added before the materials are looked at, so a renderer without usable materials
            // still casts its disc.
            blobs.push_back({{bounds.center.x, bounds.min().y, bounds.center.z}, radius});
        }
        Item item;
        item.mesh = r->mesh.get();
        item.model = model;
        item.depth = (view * glm::vec4(bounds.center, 1.0f)).z;
        item.lightCount = points.empty() ? 0 : PickLights(bounds, points, item.lights);
        const size_t slots = std::min(r->mesh->SubMeshCount(), r->sharedMaterials.size());
        for (size_t s = 0; s < slots; ++s) {
            const Material* m = r->sharedMaterials[s].get();
            if (!m || m->kind == MaterialKind::Skybox) continue;
            // One item serves all slots: the mesh, model, depth and lights stay, and push_back
            // copies it.
            item.material = m;
            item.subMesh = r->mesh->GetSubMesh(s);
            if (item.subMesh.indexCount == 0) continue;
            std::vector<Item>& list = m->IsTransparent() ? transparent : opaque;
            item.order = static_cast<uint32_t>(list.size());
            list.push_back(item);
        }
    }
    // std::sort with the build order breaking ties: as stable as
    // std::stable_sort, without the buffer that one allocates.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    // Farther surfaces go first, since blending mixes each one over what is already there.
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
}

}  // namespace engine
