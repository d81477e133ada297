#pragma once

namespace game {
class LuckySpin;
}

namespace content {

// The lucky wheel's screen, hidden until the start screen's SPIN opens it:
// the money, the wheel of seven segments under its pointer, the SPIN button
// with the time to the next free spin, BACK, and the panel of a won item.
class SpinView {
public:
    static constexpr int SORTING_ORDER = 20;  // over the level's HUD
    static constexpr float WHEEL_SIZE = 880.0f;

    static game::LuckySpin* Build();
};

}  // namespace content
