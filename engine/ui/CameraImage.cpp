/*
 * Shows a camera's picture as a widget: the camera and this graphic share one render texture,
 * which Paint fits to the widget's size in pixels and then draws as a textured quad.
 */
#include "engine/ui/CameraImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// One pixel is only a start; the real size is first known in Paint.
CameraImage::CameraImage() : target(std::make_shared<RenderTexture>(1, 1, "CameraImage")) {}

void CameraImage::SetCamera(Camera& camera) { camera.targetTexture = target; }

void CameraImage::Paint(const UiPainter& painter, const UiPlacement& placement) {
    const glm::vec2 pixels = placement.size * painter.PixelsPerUnit(placement);
    const int w = std::max(1, static_cast<int>(std::lround(pixels.x)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels.y)));
    // Resized in place rather than replaced, because the camera holds this same texture.
    if (target->width() != w || target->height() != h) target->Resize(w, h);
    const glm::vec2 size = placement.size;
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {size.x, 0.0f}, size, {0.0f, size.y}};
    const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    painter.Quad(placement, corners, uvs, PaintColour(), target.get());
}

}  // namespace engine
