#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

// The OpenGL side of drawing; needs a current GL 3.3 core context. This is
// the one place where the engine's coordinates meet OpenGL's: the camera's
// projection takes left-handed camera space to clip space, and front faces
// wind clockwise.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Starts a frame on the window's framebuffer of this size.
    void BeginFrame(int width, int height);
    // Draws one camera into the viewport (pixels) of a target of that size.
    void DrawCamera(const Camera& camera, const Rect& viewport, float aspect);
    // One camera into its target texture, on the GPU; the window's
    // framebuffer is bound again after. A target the driver cannot draw
    // into is left as it is.
    void DrawCameraToTarget(const Camera& camera, const Texture& target);
    // The overlay's quads, over everything, on a target of this size.
    void DrawOverlay(int width, int height);
    // Step `step` (from 0) of having the driver build, on the window's
    // framebuffer, the code of every surface shader in the opaque and the
    // blended pass and of the overlay for each kind of image, so that a
    // later first frame does not wait for it; draws nothing visible. One
    // step a frame keeps each frame short. False once there are no more.
    // Call after BeginFrame, before DrawOverlay.
    bool WarmUp(int step);
    // One camera into an offscreen image of this size, read back to the CPU.
    std::shared_ptr<Texture> RenderToTexture(const Camera& camera, int width, int height);
    // What the current framebuffer holds, alpha made opaque.
    std::shared_ptr<Texture> ReadPixels(int width, int height);
    // `count` rows of RGBA from the framebuffer's row `bottom` up, bottom row first.
    void ReadRows(int width, int bottom, int count, uint8_t* rgba);

    int DrawCalls() const { return drawCalls; }

private:
    void DrawSky(const Camera& camera, const glm::mat4& viewProjection);
    void DrawItem(const DrawList::Item& item);
    void DrawBlobs(const std::vector<DrawList::Blob>& blobs);
    void SetFrameUniforms(ShaderProgram& program, const Camera& camera, const glm::mat4& viewProjection);
    // The surface variant a material draws with, lit by point lights or not.
    ShaderProgram& Surface(const Material& material, bool pointLit);
    void BindTexture(const Texture* texture);

    GpuCache cache;
    // Unlit, lit, or lit with point lights too; textured or not:
    // [shading][textured]. The point lights' loop is a dear part of
    // building a variant, and most frames light nothing with them.
    enum Shading { UNLIT, LIT, POINT_LIT, SHADINGS };
    ShaderProgram surfaces[SHADINGS][2];
    ShaderProgram* current = nullptr;  // the variant in use
    // A variant gets the camera's uniforms when the camera's pass first uses
    // it, so variants nothing draws with are never compiled.
    const Camera* passCamera = nullptr;
    glm::mat4 passViewProjection{1.0f};
    uint32_t pass = 0;
    uint32_t framedPass[SHADINGS][2] = {};
    ShaderProgram sky;
    ShaderProgram overlay;
    Texture white;
    // Images of each kind the driver builds code for apart: RGBA or
    // coverage, sides a power of two or not.
    Texture warmImages[4];
    std::shared_ptr<Mesh> blobMesh;
    Material blobMaterial;
    DrawList list;
    std::vector<float> overlayVertices;  // reused from frame to frame
    unsigned emptyVao = 0;
    unsigned overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
    size_t overlayIndexQuads = 0;
    int drawCalls = 0;
};

}  // namespace engine
