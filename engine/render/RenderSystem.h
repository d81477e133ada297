#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class GlRenderer;

// Draws every enabled camera in order of depth, then the 2D overlay, in the
// World's Render() hook. Without a GPU (headless) it only clears the overlay
// queue, and images it is asked for are blank placeholders of the right size,
// and it tells an AnimationSystem added before it that nothing is drawn.
class RenderSystem : public System {
public:
    // withGpu needs the backend's GL context to be current.
    explicit RenderSystem(bool withGpu);
    ~RenderSystem() override;

    void Render() override;

    bool HasGpu() const { return gl != nullptr; }
    // Draw calls of the last frame drawn (overlay and sky included).
    int DrawCalls() const { return drawCalls; }
    // Off: frames are stepped but not drawn (a screenshot run draws only its last).
    bool drawFrames = true;
    // The next drawn frames also have the driver build the code of every
    // shader in every state frames draw with, a little a frame and
    // invisibly: a loading screen's wait takes that work off a level's first frame.
    void WarmUp() { warmStep = 0; }

    // The camera's view into a new image, for example an item icon; the
    // camera's own viewport rect is ignored.
    std::shared_ptr<Texture> RenderToTexture(Camera& camera, int width, int height);
    // The frame just drawn, before the backend presents it.
    std::shared_ptr<Texture> ReadScreen();
    // The same frame into a PNG file, a strip at a time; false when it cannot be written.
    bool WriteScreen(const std::string& path);

private:
    std::unique_ptr<GlRenderer> gl;
    std::vector<Camera*> cameras;  // reused from frame to frame, so steady frames allocate nothing
    int drawCalls = 0;
    int warmStep = -1;  // the next step of WarmUp, -1 when none is due
};

}  // namespace engine
