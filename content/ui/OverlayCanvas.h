#pragma once
#include <string>

namespace engine {
class Canvas;
}

namespace content::ui {

// A canvas over the whole screen, laid out at 1080 × 1920 (portrait);
// a higher sortingOrder draws on top.
engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder);
// The layout's width in canvas units: a wider window shows more around it.
inline constexpr float LAYOUT_WIDTH = 1080.0f;

}  // namespace content::ui
