#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr int VERTS_PER_POLY = 6;
constexpr unsigned short WALK_FLAG = 1;  // Detour's default filter skips polygons without flags

// The sample values of Recast's own demo, scaled to our cells.
constexpr int REGION_MIN_SIZE = 8;
constexpr int REGION_MERGE_SIZE = 20;
constexpr float EDGE_MAX_LENGTH = 12.0f;
constexpr float EDGE_MAX_ERROR = 1.3f;
constexpr float DETAIL_SAMPLE_CELLS = 6.0f;

// A box's 6 faces as corner indices (bit 0 x, bit 1 y, bit 2 z).
constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

// Appends the box's triangles wound outward, which is what Recast's slope
// test reads: only a floor's upward faces can be walkable. A floor's
// downward face is left out (rasterising it was a third of the build): it
// lies under the floor's own surface, which is what is walked and measured.
// Floors are never stacked; under a stacked one, the headroom of the floor
// below would reach the upper floor's top.
void AddBox(const NavMeshBox& box, Soup& soup) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = glm::vec3(box.toWorld * glm::vec4(box.center + box.size * sign, 1.0f));
    }
    const glm::vec3 middle = glm::vec3(box.toWorld * glm::vec4(box.center, 1.0f));
    const int base = static_cast<int>(soup.verts.size() / 3);
    for (const glm::vec3& c : corners) soup.verts.insert(soup.verts.end(), {c.x, c.y, c.z});
    for (const auto& face : FACES) {
        for (int t = 0; t < 2; ++t) {
            int a = face[0], b = face[1 + t], c = face[2 + t];
            glm::vec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
            const glm::vec3 outward = (corners[a] + corners[b] + corners[c]) / 3.0f - middle;
            if (glm::dot(normal, outward) < 0.0f) {
                std::swap(b, c);
                normal = -normal;
            }
            if (box.walkable && -normal.y > std::abs(normal.x) + std::abs(normal.z)) continue;
            soup.tris.insert(soup.tris.end(), {base + a, base + b, base + c});
            soup.areas.push_back(RC_NULL_AREA);
        }
    }
}

// The highest point of the first walkable box.
float FloorTop(const std::vector<NavMeshBox>& boxes) {
    for (const NavMeshBox& box : boxes) {
        if (!box.walkable) continue;
        float top = -std::numeric_limits<float>::max();
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
            top = std::max(top, (box.toWorld * glm::vec4(box.center + box.size * sign, 1.0f)).y);
        }
        return top;
    }
    return 0.0f;
}

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

}  // namespace

dtNavMesh* NavMeshBuilder::Build(const std::vector<NavMeshBox>& boxes, const NavMeshSettings& s) {
    // Floors go first: an obstacle rasterised after a floor keeps the merged
    // span unwalkable, never the other way round.
    rcContext ctx(false);
    Soup soup;
    for (bool floors : {true, false}) {
        for (const NavMeshBox& box : boxes) {
            if (box.walkable != floors) continue;
            const size_t firstTri = soup.areas.size();
            AddBox(box, soup);
            if (floors)
                rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, soup.verts.data(),
                                        static_cast<int>(soup.verts.size() / 3), soup.tris.data() + firstTri * 3,
                                        static_cast<int>(soup.areas.size() - firstTri), soup.areas.data() + firstTri);
        }
    }
    if (soup.tris.empty()) return nullptr;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(EDGE_MAX_LENGTH / cfg.cs);
    cfg.maxSimplificationError = EDGE_MAX_ERROR;
    cfg.minRegionArea = REGION_MIN_SIZE * REGION_MIN_SIZE;
    cfg.mergeRegionArea = REGION_MERGE_SIZE * REGION_MERGE_SIZE;
    cfg.maxVertsPerPoly = VERTS_PER_POLY;
    cfg.detailSampleDist = DETAIL_SAMPLE_CELLS * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    const int nverts = static_cast<int>(soup.verts.size() / 3);
    const int ntris = static_cast<int>(soup.areas.size());
    rcCalcBounds(soup.verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Recast puts a surface at the top of its voxel, up to a cell above the
    // real one, and which cell depends on rounding. Laying the first floor's
    // top in the middle of a cell makes it half a cell high for sure, and
    // the finished mesh is lowered by that half so agents stand on floors.
    const float reference = FloorTop(boxes);
    const float cellsBelow = std::ceil((reference - cfg.bmin[1]) / cfg.ch) + 0.5f;
    cfg.bmin[1] = reference - cellsBelow * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nverts, soup.tris.data(), soup.areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return nullptr;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) || poly->npolys == 0) return nullptr;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    for (int i = 0; i < poly->npolys; ++i)
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->flags[i] = WALK_FLAG;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    const float lift = 0.5f * cfg.ch;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= lift;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.bmin[1] -= lift;
    params.bmax[1] -= lift;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFreeNavMesh(mesh);
    dtFree(data);
    return nullptr;
}

}  // namespace engine
