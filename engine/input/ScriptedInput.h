#pragma once
#include <deque>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace engine {

// Input from a script: tests and bots queue presses, drags and releases, and
// they reach the game through the same Input paths as a real pointer.
class ScriptedInput : public InputSource {
public:
    // Each call queues one frame's event, played in order, one per frame.
    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release(glm::vec2 position);
    // Press, then `frames` moves along a straight line, then hold (no release).
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    // Press on one frame, release on the next.
    void Tap(glm::vec2 position);
    // Press and release within one frame, as a quick click between two frames.
    void Click(glm::vec2 position);
    void Wait(int frames);
    // The wheel turned by `notches` over the pointer's position.
    void Scroll(glm::vec2 position, float notches);
    void SetKey(Key key, bool down);
    // The window gaining or losing the focus.
    void SetFocus(bool focused);
    // Held until changed; applied every frame.
    void SetStick(glm::vec2 value) { stick = value; }
    bool Idle() const { return queue.empty(); }
    void Clear() { queue.clear(); }

    void Poll() override;

private:
    struct Event {
        enum class Kind { Press, Move, Release, Click, Wait, Key, Focus, Scroll } kind;
        glm::vec2 position{0.0f};
        Key key = Key::Space;
        bool down = false;
        float notches = 0.0f;
    };
    std::deque<Event> queue;
    glm::vec2 stick{0.0f};
};

}  // namespace engine
