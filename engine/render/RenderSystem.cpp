#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

RenderSystem::RenderSystem(bool withGpu) {
    if (withGpu) gl = std::make_unique<GlRenderer>();
    // Without a GPU no pose that is only drawn needs writing.
    if (AnimationSystem* animation = AnimationSystem::Instance()) animation->drawn = withGpu;
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Render() {
    if (gl && drawFrames) {
        gl->BeginFrame(Screen::width(), Screen::height());
        if (warmStep >= 0 && !gl->WarmUp(warmStep++)) warmStep = -1;
        // By depth, ties in the order they were enabled: an insertion sort,
        // stable and with no buffer, for a handful of cameras.
        cameras.clear();
        for (Camera* c : Camera::allCameras()) {
            auto at = cameras.end();
            while (at != cameras.begin() && (*(at - 1))->depth > c->depth) --at;
            cameras.insert(at, c);
        }
        // Images the screen's cameras or the overlay may show come first.
        for (const Camera* c : cameras)
            if (c->targetTexture) gl->DrawCameraToTarget(*c, *c->targetTexture);
        for (const Camera* c : cameras)
            if (!c->targetTexture) gl->DrawCamera(*c, c->pixelRect(), c->aspect());
        gl->DrawOverlay(Screen::width(), Screen::height());
        drawCalls = gl->DrawCalls();
    }
    Overlay2D::Clear();
}

std::shared_ptr<Texture> RenderSystem::RenderToTexture(Camera& camera, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::shared_ptr<Texture> image = gl ? gl->RenderToTexture(camera, width, height) : nullptr;
    if (!image) image = std::make_shared<Texture>(width, height);
    image->name = camera.gameObject()->name + " (render)";
    return image;
}

std::shared_ptr<Texture> RenderSystem::ReadScreen() {
    if (!gl) return std::make_shared<Texture>(Screen::width(), Screen::height(), "Screen");
    return gl->ReadPixels(Screen::width(), Screen::height());
}

bool RenderSystem::WriteScreen(const std::string& path) {
    const int width = Screen::width(), height = Screen::height();
    return Png::Write(path, width, height, [&](int first, int count, uint8_t* rgba) {
        const size_t stride = static_cast<size_t>(width) * 4;
        if (!gl) {
            std::fill(rgba, rgba + stride * count, uint8_t{0});
            return;
        }
        // The framebuffer keeps its bottom row first: read the strip, then turn it over.
        gl->ReadRows(width, height - first - count, count, rgba);
        for (int top = 0, bottom = count - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(rgba + top * stride, rgba + (top + 1) * stride, rgba + bottom * stride);
    });
}

}  // namespace engine
