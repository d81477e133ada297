/*
 * Turns pointer and key events into state that game code can read for one frame. BeginFrame has to
 * come before the frame's events, since it clears the edges they set.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    pointerDown = pointerUp = false;
    scroll = 0.0f;
    keysDown.fill(false);
    // Ended touches stay readable in the frame of their release and go at the start of the next.
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : touches) t.phase = Touch::Phase::Stationary;
}

void Input::PointerPress(glm::vec2 position) {
    pointer = position;
    pointerDown = pointerHeld = true;
    touches.clear();
    touches.push_back({0, position, Touch::Phase::Began});
}

void Input::PointerMove(glm::vec2 position) {
    pointer = position;
    // A touch begun this frame keeps Began and its press position; only pointer follows the move.
    for (auto& t : touches)
        if (t.fingerId == 0 && t.phase != Touch::Phase::Began) {
            t.position = position;
            t.phase = Touch::Phase::Moved;
        }
}

void Input::PointerRelease(glm::vec2 position) {
    pointer = position;
    pointerHeld = false;
    pointerUp = true;
    for (auto& t : touches)
        if (t.fingerId == 0) {
            t.position = position;
            t.phase = Touch::Phase::Ended;
        }
}

void Input::SetKey(Key k, bool down) {
    const auto i = static_cast<size_t>(k);
    // Repeated down events for a held key raise no new edge.
    if (down && !keys[i]) keysDown[i] = true;
    keys[i] = down;
}

void Input::Reset() {
    pointerDown = pointerHeld = pointerUp = false;
    focused = true;
    pointer = stick = glm::vec2(0.0f);
    scroll = 0.0f;
    keys.fill(false);
    keysDown.fill(false);
    touches.clear();
}

}  // namespace engine
