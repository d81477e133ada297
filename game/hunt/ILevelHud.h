#pragma once

namespace game {

// What a hunt level shows on its HUD (the screens sit above the hunt level;
// UIManager implements this); found as the one live component implementing
// it. Without one nothing is shown.
class ILevelHud {
public:
    virtual ~ILevelHud() = default;
    // The crew's task progress (0 to 1) and the crew still alive.
    virtual void UpdateUIInGame(float _percent, int _numCrew) = 0;
    virtual void UpdateNumberKey() = 0;
    virtual void ShowWinPopup() = 0;
};

}  // namespace game
