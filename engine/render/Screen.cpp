/*
 * Holds the surface size at one pixel or more and derives the safe area from it.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float NOTCH_PIXELS = 44.0f;
constexpr float HOME_BAR_PIXELS = 34.0f;
constexpr float REFERENCE_HEIGHT = 960.0f;
}  // namespace

Rect Screen::safeArea() {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (!emulateSafeArea) return {0.0f, 0.0f, fw, fh};
    const float scale = fh / REFERENCE_HEIGHT;
    const float bottom = HOME_BAR_PIXELS * scale, top = NOTCH_PIXELS * scale;
    // At height 480 the scale is 0.5, so bottom is 17, top 22 and the remaining height 441.
    return {0.0f, bottom, fw, std::max(0.0f, fh - bottom - top)};
}

void Screen::SetSize(int width, int height) {
    w = std::max(width, 1);
    h = std::max(height, 1);
}

}  // namespace engine
