/*
 * Queues scripted events and plays back one per Poll, so the queue's length is the number of
 * frames the script still needs. The stick bypasses the queue.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::Press(glm::vec2 p) { queue.push_back({Event::Kind::Press, p}); }
void ScriptedInput::MoveTo(glm::vec2 p) { queue.push_back({Event::Kind::Move, p}); }
void ScriptedInput::Release(glm::vec2 p) { queue.push_back({Event::Kind::Release, p}); }

void ScriptedInput::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    Press(from);
    // From x = 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100, after the press on a
    // frame of its own. With 0 frames only the press is queued.
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (float(i) / float(frames)));
}

void ScriptedInput::Tap(glm::vec2 p) {
    Press(p);
    Release(p);
}

void ScriptedInput::Click(glm::vec2 p) { queue.push_back({Event::Kind::Click, p}); }

void ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i) queue.push_back({Event::Kind::Wait});
}

void ScriptedInput::SetKey(Key key, bool down) {
    Event e{Event::Kind::Key};
    e.key = key;
    e.down = down;
    queue.push_back(e);
}

void ScriptedInput::Scroll(glm::vec2 position, float notches) {
    Event e{Event::Kind::Scroll, position};
    e.notches = notches;
    queue.push_back(e);
}

void ScriptedInput::SetFocus(bool focused) {
    Event e{Event::Kind::Focus};
    e.down = focused;
    queue.push_back(e);
}

void ScriptedInput::Poll() {
    // Set before the empty check, so the stick holds its value after the script has run out.
    Input::SetGamepadStick(stick);
    if (queue.empty()) return;
    const Event e = queue.front();
    queue.pop_front();
    switch (e.kind) {
        case Event::Kind::Press: Input::PointerPress(e.position); break;
        case Event::Kind::Move: Input::PointerMove(e.position); break;
        case Event::Kind::Release: Input::PointerRelease(e.position); break;
        // Both edges show in the same frame: the button reads down and up but not held, and the
        // touch is already Ended.
        case Event::Kind::Click:
            Input::PointerPress(e.position);
            Input::PointerRelease(e.position);
            break;
        case Event::Kind::Wait: break;
        case Event::Kind::Key: Input::SetKey(e.key, e.down); break;
        case Event::Kind::Focus: Input::SetFocus(e.down); break;
        case Event::Kind::Scroll:
            // The pointer moves first, so the notches are read together with the position they
            // belong to.
            Input::PointerMove(e.position);
            Input::PointerScroll(e.notches);
            break;
    }
}

}  // namespace engine
