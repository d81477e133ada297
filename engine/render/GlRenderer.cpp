/*
 * Draws cameras, their sky, shadow discs and the 2D overlay through OpenGL, and reads the results
 * back. DrawCamera builds the draw list, then runs the opaque items, the sky, the discs and the
 * transparent items in that order, into whichever framebuffer is bound. DrawItem is the shared
 * path for meshes and discs; it relies on the camera, matrix and pass number that DrawCamera
 * stores first. The current pointer remembers the surface program in use, so code that binds
 * another program between items must reset it. BeginFrame clears the screen, so it has to come
 * before the cameras, and DrawOverlay after them to lie on top.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"

namespace engine {
namespace {

constexpr int BLOB_TEXTURE_SIZE = 64;
constexpr float BLOB_ALPHA = 0.35f;
constexpr float BLOB_LIFT = 0.01f;  // above the floor, so the disc wins the depth test

// A disc that fades out from its middle: the soft shadow under a character.
std::shared_ptr<Texture> MakeBlobTexture() {
    auto t = std::make_shared<Texture>(BLOB_TEXTURE_SIZE, BLOB_TEXTURE_SIZE, "ShadowBlob");
    const float half = BLOB_TEXTURE_SIZE * 0.5f;
    for (int y = 0; y < BLOB_TEXTURE_SIZE; ++y)
        for (int x = 0; x < BLOB_TEXTURE_SIZE; ++x) {
            // Distance from the middle to the pixel's centre, 1 at the edge of the disc. Up to 0.3
            // the alpha is full, at 0.65 about half, and from 1 on zero, which leaves the corners
            // of the square clear.
            const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float a = 1.0f - glm::smoothstep(0.3f, 1.0f, r);
            t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))});
        }
    return t;
}

void SetBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        // Alpha accumulates too, so images read back keep their coverage.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// glUniform calls write to the program in use, so these helpers need p.Use() beforehand. GL_FALSE
// fits because glm already stores matrices by column.
void Uniform(ShaderProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Uniform(ShaderProgram& p, const char* name, const glm::vec3& v) { glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v)); }
void Uniform(ShaderProgram& p, const char* name, const glm::vec4& v) { glUniform4fv(p.Uniform(name), 1, glm::value_ptr(v)); }

}  // namespace

// The rows of surfaces go unlit, lit, point lit, and the columns untextured, textured. Surface,
// DrawItem and WarmUp index by that layout, so a new variant has to keep it.
GlRenderer::GlRenderer()
    : surfaces{{{"surface", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT, ""},
                 {"surface textured", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT, "#define TEXTURED\n"}},
                {{"surface lit", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT, "#define LIT\n"},
                 {"surface lit textured", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT,
                  "#define LIT\n#define TEXTURED\n"}},
                {{"surface point lit", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT,
                  "#define LIT\n#define POINT_LIGHTS\n"},
                 {"surface point lit textured", shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT,
                  "#define LIT\n#define POINT_LIGHTS\n#define TEXTURED\n"}}},
      sky("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT),
      overlay("overlay", shaders::OVERLAY_VERTEX, shaders::OVERLAY_FRAGMENT),
      // A coverage image, as the font's: quads with no image and text share the overlay's code.
      white(1, 1, "White", TextureFormat::Coverage),
      warmImages{{1, 1, "Warm"},
                 {3, 3, "Warm"},
                 {1, 1, "WarmCoverage", TextureFormat::Coverage},
                 {3, 3, "WarmCoverage", TextureFormat::Coverage}},
      blobMesh(MeshBuilder::Plane(1.0f, 1.0f)),
      blobMaterial(MaterialKind::UnlitTransparent, "ShadowBlob") {
    white.Fill({255, 255, 255, 255});
    blobMaterial.SetColor({0.0f, 0.0f, 0.0f, BLOB_ALPHA});
    blobMaterial.SetMainTexture(MakeBlobTexture());
    // Holds no attributes: the sky draws without vertex data, yet a core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &overlayVao);
    glGenBuffers(1, &overlayVbo);
    glGenBuffers(1, &overlayIbo);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    // The vertex array records this index buffer binding, so DrawOverlay only has to bind
    // overlayVao to use or refill the buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
    // Position, uv and colour take 2 + 2 + 4 floats, 32 bytes a vertex, at offsets 0, 8 and 16.
    // DrawOverlay writes its floats in this order.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

// Deleting GL objects needs the context they were made in to be current still.
GlRenderer::~GlRenderer() {
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &overlayVao);
    glDeleteBuffers(1, &overlayVbo);
    glDeleteBuffers(1, &overlayIbo);
}

void GlRenderer::BeginFrame(int width, int height) {
    cache.ReleaseFreed();
    drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor and the depth mask, so both are reset before it; otherwise
    // leftover state could keep parts of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawCamera(const Camera& camera, const Rect& viewport, float aspect) {
    const GLint x = static_cast<GLint>(std::lround(viewport.x)), y = static_cast<GLint>(std::lround(viewport.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(viewport.width));
    const GLsizei h = static_cast<GLsizei>(std::lround(viewport.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, the scissor does. Without it, a camera covering half
    // the screen would wipe the other half as well.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * view;
    const Material* skybox = RenderSettings::skybox.get();
    // A skybox material of another kind does not count, and the camera falls back to its
    // background colour.
    const bool drawSky = camera.clearFlags == CameraClearFlags::Skybox && skybox && skybox->kind == MaterialKind::Skybox;
    if (drawSky) {
        glClear(GL_DEPTH_BUFFER_BIT);  // the sky comes after the opaque pass, into what it left
    } else if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const glm::vec4 c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    list.Build(camera.cullingMask, view, viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    SetBlending(false);
    passCamera = &camera;
    passViewProjection = viewProjection;
    // A new number makes every variant's frame uniforms stale at once, so DrawItem uploads them
    // again on first use in this pass.
    ++pass;
    current = nullptr;
    for (const DrawList::Item& item : list.opaque) DrawItem(item);
    // Shading only the pixels nothing opaque covered.
    if (drawSky) DrawSky(camera, viewProjection);

    SetBlending(true);
    // Blended surfaces still test against the opaque depth but write none, so they cannot hide one
    // another. The discs go first and end up beneath transparent objects.
    glDepthMask(GL_FALSE);
    DrawBlobs(list.blobs);
    for (const DrawList::Item& item : list.transparent) DrawItem(item);
    glDepthMask(GL_TRUE);
    SetBlending(false);
    glDisable(GL_SCISSOR_TEST);
    // DrawItem may have left the winding flipped after a mirrored object, so it goes back to the
    // usual one.
    glFrontFace(GL_CW);
}

void GlRenderer::DrawCameraToTarget(const Camera& camera, const Texture& target) {
    // When no target can be had, the camera is skipped and nothing is cleared.
    if (!cache.Target(target)) return;
    // Whatever the camera does not clear stays transparent.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.width(), target.height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Both measures come from the camera's own targetTexture, so target has to match it in size.
    DrawCamera(camera, camera.pixelRect(), camera.aspect());
    // The cameras that follow expect to draw to the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::DrawSky(const Camera& camera, const glm::mat4& viewProjection) {
    const Material& m = *RenderSettings::skybox;
    // At the far plane: it passes the depth test only where nothing was drawn.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // the full-screen triangle winds the other way
    glDepthMask(GL_FALSE);
    SetBlending(false);
    sky.Use();
    // The sky's program is bound now, so the next DrawItem must bind its surface again.
    current = nullptr;
    Uniform(sky, "uInverseViewProjection", glm::inverse(viewProjection));
    Uniform(sky, "uCameraPosition", camera.transform()->Position());
    Uniform(sky, "uTopColor", m.GetColor("_TopColor"));
    Uniform(sky, "uHorizonColor", m.GetColor("_HorizonColor"));
    Uniform(sky, "uBottomColor", m.GetColor("_BottomColor"));
    glBindVertexArray(emptyVao);
    // With no attributes, only the vertex index tells the three corners apart.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Uniforms belong to one program, so each variant needs its own copy of the camera and light
// values. DrawItem calls this once per variant and pass, and only for variants that are drawn.
void GlRenderer::SetFrameUniforms(ShaderProgram& surface, const Camera& camera, const glm::mat4& viewProjection) {
    surface.Use();
    Uniform(surface, "uViewProjection", viewProjection);
    Uniform(surface, "uCameraPosition", camera.transform()->Position());
    Uniform(surface, "uAmbient", glm::vec3(RenderSettings::ambientLight));
    Uniform(surface, "uAmbientGround", glm::vec3(RenderSettings::ambientGroundColor));
    // Without a directional light the colour stays black and adds nothing, while the direction
    // remains a valid unit vector. Only the first enabled directional light counts.
    glm::vec3 direction(0.0f, -1.0f, 0.0f), colour(0.0f);
    for (const Light* l : Light::Enabled())
        if (l->type == LightType::Directional) {
            direction = glm::normalize(l->transform()->Forward());
            colour = glm::vec3(l->color) * l->intensity;
            break;
        }
    Uniform(surface, "uLightDirection", direction);
    Uniform(surface, "uLightColor", colour);
    // Unit 0 is the one BindTexture fills.
    glUniform1i(surface.Uniform("uMainTex"), 0);
}

void GlRenderer::BindTexture(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    cache.Get(texture ? *texture : white);
}

ShaderProgram& GlRenderer::Surface(const Material& m, bool pointLit) {
    // Only these two kinds are lit; for the others pointLit is ignored. A textured Opaque material
    // reached by a point light picks surfaces[POINT_LIT][1].
    const bool lit = m.kind == MaterialKind::Opaque || m.kind == MaterialKind::Transparent;
    return surfaces[!lit ? UNLIT : pointLit ? POINT_LIT : LIT][m.mainTexture() ? 1 : 0];
}

void GlRenderer::DrawItem(const DrawList::Item& item) {
    const GpuCache::GpuMesh& gpu = cache.Get(*item.mesh);
    const Material& m = *item.material;
    ShaderProgram& surface = Surface(m, item.lightCount > 0);
    if (current != &surface) {
        // The variants lie in one block, so the pointer difference is a flat index: 5 becomes
        // framedPass[2][1], the textured point lit one.
        const size_t variant = static_cast<size_t>(&surface - &surfaces[0][0]);
        uint32_t& framed = framedPass[variant / 2][variant % 2];
        if (framed != pass) {
            SetFrameUniforms(surface, *passCamera, passViewProjection);
            framed = pass;
        }
        surface.Use();
        current = &surface;
    }
    const glm::mat3 linear(item.model);
    // A mirroring transform flips the winding; keep its outside the front.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    Uniform(surface, "uModel", item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // shrinks the normal's x to a half.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix3fv(surface.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    Uniform(surface, "uColor", m.color());
    glUniform1f(surface.Uniform("uRim"), m.GetFloat("_Rim", 0.25f));
    glm::vec4 positions[DrawList::MAX_POINT_LIGHTS];
    glm::vec3 colours[DrawList::MAX_POINT_LIGHTS];
    for (int i = 0; i < item.lightCount; ++i) {
        const Light& l = *item.lights[i];
        // The range travels in w, so one array carries both.
        positions[i] = glm::vec4(l.transform()->Position(), l.range);
        colours[i] = glm::vec3(l.color) * l.intensity;
    }
    // Items no point light reaches use variants built without POINT_LIGHTS and need none of this.
    if (item.lightCount > 0) {
        glUniform1i(surface.Uniform("uPointCount"), item.lightCount);
        glUniform4fv(surface.Uniform("uPointPositionRange"), item.lightCount, glm::value_ptr(positions[0]));
        glUniform3fv(surface.Uniform("uPointColor"), item.lightCount, glm::value_ptr(colours[0]));
    }
    BindTexture(m.mainTexture().get());
    glBindVertexArray(gpu.vao);
    // The offset is in bytes: an indexStart of 300 begins at 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.subMesh.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(item.subMesh.indexStart) * sizeof(uint32_t)));
    ++drawCalls;
}

// Call with step rising from 0 until it returns false, one draw per call. With three shadings,
// steps 0 to 5 are the opaque variants, 6 to 11 the blended ones and 12 to 15 the overlay images.
bool GlRenderer::WarmUp(int step) {
    // A variant is made per program and per state, the target's format
    // included, when a draw first needs it: collapsed to one point, these
    // draws reach no pixel but need the same code as the passes' own.
    constexpr int SURFACE_STEPS = 2 * SHADINGS * 2;  // each variant in the opaque and the blended pass
    if (step >= SURFACE_STEPS) {
        if (step >= SURFACE_STEPS + static_cast<int>(std::size(warmImages))) return false;
        const glm::vec2 point[4] = {};
        // The quad goes through Overlay2D, so it takes a DrawOverlay afterwards to be drawn.
        Overlay2D::Quad(point, point, glm::vec4(0.0f), &warmImages[step - SURFACE_STEPS]);
        return true;
    }
    const bool blended = step >= SURFACE_STEPS / 2;
    // Step 8 gives index 2, the untextured lit variant, here with blending on.
    ShaderProgram& surface = (&surfaces[0][0])[step % (SURFACE_STEPS / 2)];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    SetBlending(blended);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    surface.Use();
    // The program was bound without DrawItem knowing, so its memory of the current one is dropped.
    current = nullptr;
    Uniform(surface, "uModel", glm::mat4(0.0f));
    BindTexture(&warmImages[0]);
    glBindVertexArray(cache.Get(*blobMesh).vao);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    SetBlending(false);
    glDepthMask(GL_TRUE);
    return true;
}

void GlRenderer::DrawBlobs(const std::vector<DrawList::Blob>& blobs) {
    if (blobs.empty()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs slightly towards the viewer in depth, which with BLOB_LIFT keeps them from
    // flickering against the floor.
    glPolygonOffset(-1.0f, -1.0f);
    DrawList::Item item;
    item.mesh = blobMesh.get();
    item.material = &blobMaterial;
    item.subMesh = blobMesh->GetSubMesh(0);
    for (const DrawList::Blob& b : blobs) {
        // The plane is one unit wide, so it is scaled by the diameter: a radius of 0.6 gives a
        // disc 1.2 across.
        item.model = glm::translate(glm::mat4(1.0f), b.center + glm::vec3(0.0f, BLOB_LIFT, 0.0f)) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(b.radius * 2.0f, 1.0f, b.radius * 2.0f));
        DrawItem(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawOverlay(int width, int height) {
    const std::vector<OverlayQuad>& quads = Overlay2D::Quads();
    if (quads.empty()) return;
    std::vector<float>& vertices = overlayVertices;
    vertices.clear();
    // Four corners of eight floats each.
    vertices.reserve(quads.size() * 32);
    for (const OverlayQuad& q : quads)
        for (int i = 0; i < 4; ++i)
            vertices.insert(vertices.end(), {q.corners[i].x, q.corners[i].y, q.uvs[i].x, q.uvs[i].y, q.colour.r,
                                             q.colour.g, q.colour.b, q.colour.a});
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // The indices follow the same pattern for any quads, so the buffer is rebuilt only to grow, at
    // least doubling: going from 100 quads to 101 makes room for 200.
    if (overlayIndexQuads < quads.size()) {
        overlayIndexQuads = std::max(quads.size(), overlayIndexQuads * 2);
        std::vector<uint32_t> indices;
        indices.reserve(overlayIndexQuads * 6);
        for (uint32_t i = 0; i < overlayIndexQuads; ++i) {
            const uint32_t b = i * 4;
            // Two triangles sharing a diagonal: quad 2 starts at vertex 8 and gives 8, 9, 10 and
            // 8, 10, 11.
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }

    glViewport(0, 0, width, height);
    // Quads cover each other in list order, not by depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlending(true);
    overlay.Use();
    glUniform2f(overlay.Uniform("uScreenSize"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(overlay.Uniform("uMainTex"), 0);
    // One draw per run of quads with the same texture and clip.
    for (size_t first = 0; first < quads.size();) {
        size_t end = first + 1;
        // Only neighbours are merged. Gathering equal textures from further on would save draws
        // but change which quad lies on top.
        while (end < quads.size() && quads[end].texture == quads[first].texture && quads[end].clip == quads[first].clip)
            ++end;
        if (const auto& clip = quads[first].clip) {
            glEnable(GL_SCISSOR_TEST);
            const GLint x0 = static_cast<GLint>(std::lround(clip->x)), y0 = static_cast<GLint>(std::lround(clip->y));
            // The edges are rounded, not the width, so clips that share an edge meet without a
            // gap: 10.4 to 20.6 becomes 10 to 21, 11 wide. A negative size is a GL error, hence
            // the 0.
            glScissor(x0, y0, std::max<GLint>(0, static_cast<GLint>(std::lround(clip->xMax())) - x0),
                      std::max<GLint>(0, static_cast<GLint>(std::lround(clip->yMax())) - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        BindTexture(quads[first].texture);
        // Each quad has six indices of four bytes, so a run starting at quad 3 begins at byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
        ++drawCalls;
        first = end;
    }
    glDisable(GL_SCISSOR_TEST);
    SetBlending(false);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Draws into a temporary framebuffer and copies the pixels back, which waits for the GPU. The
// camera fills the whole image whatever its rect says. Returns null if the framebuffer is
// incomplete.
std::shared_ptr<Texture> GlRenderer::RenderToTexture(const Camera& camera, int width, int height) {
    GLuint fbo = 0, buffers[2] = {};
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    std::shared_ptr<Texture> image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Whatever the camera does not clear stays transparent.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawCamera(camera, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
                   static_cast<float>(width) / static_cast<float>(height));
        image = std::make_shared<Texture>(width, height);
        // Rows of four-byte pixels are multiples of 4 already, so no padding gets in between them.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->EditPixels().data());
    }
    // Reached on failure too, so the temporary objects are released either way.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &fbo);
    return image;
}

// Reads from the bound framebuffer, with rows counted from the bottom. The caller's buffer must
// hold width * count * 4 bytes: 10 rows of 1920 take 76800.
void GlRenderer::ReadRows(int width, int bottom, int count, uint8_t* rgba) {
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, bottom, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

std::shared_ptr<Texture> GlRenderer::ReadPixels(int width, int height) {
    auto image = std::make_shared<Texture>(width, height, "Screen");
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<uint8_t>& pixels = image->EditPixels();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending and clear colours can leave alpha below full in the framebuffer; setting each
    // fourth byte makes the picture opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return image;
}

}  // namespace engine
