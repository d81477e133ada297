#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Resource.h"

namespace engine {

// A run of indices drawn with one material slot.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Triangle mesh on the CPU. A triangle's front face is the one from which its
// corners run clockwise (cross(b - a, c - a) points out of the front). Edit
// the arrays, then call Changed() so bounds and the GPU copy follow.
class Mesh : public Resource {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;  // optional: empty, or one per vertex
    std::vector<uint32_t> indices;
    // Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;
    // Off for a mesh nothing reads, edits or merges once built (a room's
    // walls): the renderer frees the arrays after uploading them, so the
    // mesh is not kept twice; its bounds and sub-meshes stay. Without a GPU
    // the arrays stay.
    bool keepOnCpu = true;

    void Changed();
    const Bounds& bounds() const { return box; }
    size_t VertexCount() const { return positions.size(); }
    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t index) const;
    // Still known once the arrays are freed.
    size_t IndexCount() const { return indices.empty() ? freedIndexCount : indices.size(); }
    // The renderer's, once the GPU has the arrays.
    void FreeArrays();
    // For a mesh that may never be drawn (the rooms a level leaves out):
    // frees the arrays now, keeping bounds and sub-meshes; `make` builds the
    // same mesh afresh when the renderer first uploads it, and the GPU then
    // keeps the one copy.
    void MakeWhenDrawn(std::function<std::shared_ptr<Mesh>()> make);
    // The renderer's, before an upload: the arrays made again if freed.
    void Refill();

private:
    Bounds box;
    size_t freedIndexCount = 0;
    std::function<std::shared_ptr<Mesh>()> remake;
};

}  // namespace engine
