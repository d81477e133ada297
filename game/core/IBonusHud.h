#pragma once

namespace game {

// The bonus level's HUD (UIManagerBonus) as the start button sees it; found
// as the one live component implementing it.
class IBonusHud {
public:
    virtual ~IBonusHud() = default;
    // The player tapped to start: the fruit begins to fly.
    virtual void StartGame() = 0;
};

}  // namespace game
