#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture;

// GPU copies of meshes and textures, keyed by resource id, uploaded on first
// use and again whenever the resource's version moves on.
class GpuCache {
public:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0;
    };

    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // A mesh that need not stay on the CPU loses its arrays once uploaded.
    const GpuMesh& Get(Mesh& mesh);
    // A bound-ready texture name, with the texture's filter and wrap applied.
    unsigned Get(const Texture& texture);
    // A framebuffer that draws into `texture` (with a depth buffer of its
    // size), bound; 0, with the window's framebuffer bound, when the driver
    // cannot draw into it.
    unsigned Target(const Texture& texture);
    // Frees the GPU copies of resources that no longer exist.
    void ReleaseFreed();

private:
    struct GpuTexture {
        unsigned name = 0;
        uint32_t version = 0;
        int filter = -1, wrap = -1;
    };
    struct GpuTarget {
        unsigned framebuffer = 0, depth = 0;
        uint32_t version = 0;
        bool complete = false;
    };
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::unordered_map<uint64_t, GpuTarget> targets;
};

}  // namespace engine
