#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Changed() {
    if (positions.empty()) {
        box = {};
    } else {
        glm::vec3 lo = positions[0], hi = positions[0];
        for (const glm::vec3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        box = Bounds::FromMinMax(lo, hi);
    }
    // Missing attributes read as defaults rather than out of range.
    normals.resize(positions.size(), glm::vec3(0, 1, 0));
    uvs.resize(positions.size(), glm::vec2(0.0f));
    if (!colors.empty()) colors.resize(positions.size(), glm::vec4(1.0f));
    Touch();
}

SubMesh Mesh::GetSubMesh(size_t index) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(IndexCount())};
    return subMeshes.at(index);
}

void Mesh::FreeArrays() {
    freedIndexCount = indices.size();
    positions = {};
    normals = {};
    uvs = {};
    colors = {};
    indices = {};
}

}  // namespace engine
