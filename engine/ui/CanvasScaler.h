#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Sizes an overlay canvas for the screen: with ScaleWithScreenSize the canvas
// is laid out at the reference resolution and scaled by the width ratio, the
// height ratio, or a blend of the two in log space (matchWidthOrHeight 0 =
// width, 1 = height), so a layout keeps its proportions on every phone. With
// Expand it takes the smaller ratio, so the canvas is at least the reference
// size both ways and nothing is squeezed on a screen of another shape.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace engine
