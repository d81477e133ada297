#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Camera;

// The root of a tree of widgets. An overlay canvas covers the screen (its
// size in canvas units is the screen's over the scale factor) and is drawn
// over the 3D scene, higher sortingOrder on top; it receives the pointer.
// A world-space canvas is a rectangle of its RectTransform's size in its
// transform's plane (the billboards over characters), projected through its
// camera; it receives no pointer events.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // a world-space canvas's camera; the main camera when unset

    // The camera a world-space canvas is drawn through, or nullptr.
    Camera* camera() const;

    // Canvas units to pixels on an overlay canvas: the CanvasScaler's factor
    // on this object, else 1.
    float scaleFactor() const;
    // No enabled canvas above it; a nested canvas is drawn as part of its root.
    bool isRootCanvas() const;
    UiPlacement RootPlacement() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
