/*
 * Mirrors CPU meshes and textures into OpenGL objects, held in three maps keyed by resource id.
 * Get and Target make an entry the first time an id comes up, then compare the version stored
 * there with the resource's and upload only when they differ. Target takes its colour image from
 * the texture Get, so a render target has an entry in two maps under the same id. ReleaseFreed
 * drops the entries of destroyed resources. The GL context that made the objects must be current
 * in these calls and in the destructor.
 */
#include "engine/render/GpuCache.h"

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Interleaved: position 3, normal 3, uv 2, colour 4.
constexpr int FLOATS_PER_VERTEX = 12;

void Upload(const Mesh& mesh, GpuCache::GpuMesh& gpu) {
    std::vector<float> data;
    data.reserve(mesh.positions.size() * FLOATS_PER_VERTEX);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 p = mesh.positions[i];
        // An attribute array shorter than the positions is filled up per vertex: normal up, uv
        // zero, colour white. Colours are optional, so a mesh without them reads as white.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    // The vertex array is bound first: it records the index buffer binding and the attribute
    // layout set below.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // The byte offsets come out as 0, 12, 24 and 32 within a stride of 48.
        offset += sizes[a] * sizeof(float);
    }
    glBindVertexArray(0);
    gpu.version = mesh.Version();
}

}  // namespace

GpuCache::GpuCache() { Resource::TrackReleases(true); }

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.name);
    for (auto& [id, t] : targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.depth);
    }
    Resource::TrackReleases(false);
}

// The reference stays good while other meshes are added, as unordered_map does not move its
// elements, but not past the ReleaseFreed that erases this mesh.
const GpuCache::GpuMesh& GpuCache::Get(Mesh& mesh) {
    auto [it, added] = meshes.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    if (added) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    if (gpu.version != mesh.Version()) {
        // Freed arrays are made again before the upload reads them, and may go right after it
        // because glBufferData has copied them.
        mesh.Refill();
        Upload(mesh, gpu);
        if (!mesh.keepOnCpu) mesh.FreeArrays();
    }
    return gpu;
}

unsigned GpuCache::Get(const Texture& texture) {
    auto [it, added] = textures.try_emplace(texture.Id());
    GpuTexture& gpu = it->second;
    if (added) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture.Version()) {
        const bool coverage = texture.format() == TextureFormat::Coverage;
        // Coverage rows are one byte a pixel: at width 5 a row is 5 bytes, where an alignment of 4
        // would have GL step 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, coverage ? 1 : 4);
        // An image of the GPU's own gets storage only; a camera fills it.
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                     coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.HasPixels() ? texture.Pixels().data() : nullptr);
        texture.Uploaded();
        // Coverage samples as white with that alpha, so every shader reads it as RGBA.
        static constexpr GLint WHITE_WITH_ALPHA[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        if (coverage) glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, WHITE_WITH_ALPHA);
        gpu.version = texture.Version();
    }
    // Filter and wrap are -1 in a new entry, so the first call sets them. The minifying filter has
    // to be set, since GL's default reads mipmaps and only level 0 is filled.
    const int filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    if (gpu.filter != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gpu.filter = filter;
    }
    const int wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (gpu.wrap != wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu.wrap = wrap;
    }
    return gpu.name;
}

unsigned GpuCache::Target(const Texture& texture) {
    auto [it, added] = targets.try_emplace(texture.Id());
    GpuTarget& gpu = it->second;
    if (added) {
        glGenFramebuffers(1, &gpu.framebuffer);
        glGenRenderbuffers(1, &gpu.depth);
    }
    if (gpu.version != texture.Version()) {
        // Get comes first because it gives the colour image its storage at the current size; the
        // depth buffer below must match that size.
        const unsigned colour = Get(texture);
        // Unbound before it is drawn into: a texture that a unit still holds
        // while it is the target is a feedback loop.
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
        // The verdict is kept, so a target the driver refuses is not set up again until its
        // version changes.
        gpu.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gpu.version = texture.Version();
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    }
    if (gpu.complete) return gpu.framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

void GpuCache::ReleaseFreed() {
    for (uint64_t id : Resource::TakeReleased()) {
        if (auto m = meshes.find(id); m != meshes.end()) {
            glDeleteVertexArrays(1, &m->second.vao);
            glDeleteBuffers(1, &m->second.vbo);
            glDeleteBuffers(1, &m->second.ibo);
            meshes.erase(m);
            // Ids are taken as unique across resources, so a mesh needs no further look. A target
            // shares its id with its colour texture, so both checks below have to run.
            continue;
        }
        if (auto t = targets.find(id); t != targets.end()) {
            glDeleteFramebuffers(1, &t->second.framebuffer);
            glDeleteRenderbuffers(1, &t->second.depth);
            targets.erase(t);
        }
        if (auto t = textures.find(id); t != textures.end()) {
            glDeleteTextures(1, &t->second.name);
            textures.erase(t);
        }
    }
}

}  // namespace engine
