#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Canvas;

// The rectangle of a widget inside its parent's rectangle, in canvas units.
// The anchors are fractions of the parent's rectangle; the pivot a fraction of
// this one. The anchored position is the pivot's offset from the anchors'
// reference point and is kept in the transform's local x and y, so moving or
// tweening the transform moves the widget; the transform's local rotation and
// scale turn and scale the widget about its pivot. Reparent widgets with
// SetParent(parent, false): their world pose means nothing to the layout.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    // The RectTransform of the object, added when it has none.
    static RectTransform* Of(GameObject* object);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    // The lower-left and upper-right corners relative to their anchors.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 value);
    // Anchors on the parent's corners, no offsets: the parent's whole rectangle.
    void Stretch();

    // Relative to the pivot, in canvas units, as laid out right now.
    Rect rect() const;
    // The canvas that draws this widget (the outermost one above it), or nullptr.
    Canvas* canvas() const;
    // Laid out now against the current screen.
    UiPlacement Placement() const;
    // Pixels, for widgets on an overlay canvas: BL, BR, TR, TL.
    std::array<glm::vec2, 4> ScreenCorners() const;
    glm::vec2 ScreenCenter() const;
    bool ContainsScreenPoint(glm::vec2 point) const;
    // Moves the widget so that its pivot lands on the screen point.
    void SetScreenPosition(glm::vec2 point);

    // One step of layout: this widget inside its parent's placement.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
};

}  // namespace engine
