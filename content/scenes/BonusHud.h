#pragma once

namespace game {
class UIManagerBonus;
}

namespace content {

// The bonus level's interface: the HUD with the countdown, the fruit count,
// the start button and the win popup, and the control canvas that the
// level's end hides.
class BonusHud {
public:
    static game::UIManagerBonus* BuildScreen();
    static void BuildControls();
};

}  // namespace content
