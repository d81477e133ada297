#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// A vertical list that scrolls its content inside this object's rectangle
// (the viewport; give it a RectMask and a raycast-target Image so the list
// catches presses between its cells). The content is anchored at the
// viewport's top with its pivot on its top edge; the scroll offset is its
// anchored y, from 0 (top) to the content's height less the viewport's.
// A press inside the list that moves further than dragThreshold pixels drags
// the content and takes the press from the cell under it, so the drag
// clicks nothing; let go, the content glides on and slows down. The mouse
// wheel over the list glides it by wheelStep units per notch.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    // Share of the glide speed kept after one second.
    float decelerationRate = 0.135f;
    float wheelStep = 120.0f;     // canvas units per wheel notch
    float dragThreshold = 12.0f;  // pixels

    float offset() const;
    float maxOffset() const;
    // Jumps to an offset (clamped) and stops any glide.
    void SetOffset(float value);
    // Scrolls the least that shows the whole of a widget inside the list
    // (or as much of it as the viewport holds, from its top).
    void ScrollIntoView(const RectTransform& widget);
    float velocity() const { return speed; }
    bool dragging() const { return drag; }

    void Update() override;
    void OnDisable() override;

private:
    float PixelsPerUnit() const;
    // The press that began this frame fell on this list or a widget inside it.
    bool PressIsOurs() const;
    void Place(float value);

    bool drag = false;
    bool moved = false;
    float pressY = 0.0f;
    float pressOffset = 0.0f;
    float speed = 0.0f;  // canvas units per second, positive scrolling down the list
};

}  // namespace engine
