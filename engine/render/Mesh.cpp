/*
 * Keeps a mesh's derived data in step with its arrays, and lets the arrays go and come back.
 * Changed recomputes the bounds and moves the version; FreeArrays and Refill leave both alone, so
 * the mesh still counts as the same one.
 */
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

// Call it after Changed(): the bounds come from the arrays that are dropped here.
void Mesh::MakeWhenDrawn(std::function<std::shared_ptr<Mesh>()> make) {
    remake = std::move(make);
    keepOnCpu = false;
    FreeArrays();
}

void Mesh::Refill() {
    // Arrays that are still present are kept, so `remake` runs only for an emptied mesh.
    if (!remake || !positions.empty()) return;
    const std::shared_ptr<Mesh> made = remake();
    positions = std::move(made->positions);
    normals = std::move(made->normals);
    uvs = std::move(made->uvs);
    colors = std::move(made->colors);
    indices = std::move(made->indices);
}

void Mesh::FreeArrays() {
    // Taken before the swaps, so that IndexCount() and GetSubMesh() still cover the whole mesh.
    freedIndexCount = indices.size();
    // Swapped with empty ones: assigning {} keeps the capacity.
    std::vector<glm::vec3>().swap(positions);
    std::vector<glm::vec3>().swap(normals);
    std::vector<glm::vec2>().swap(uvs);
    std::vector<glm::vec4>().swap(colors);
    std::vector<uint32_t>().swap(indices);
}

}  // namespace engine
