#pragma once

namespace game {

// The hunt level's HUD (UIManager) as the game flow sees it; found as the
// one live component implementing it.
class IHud {
public:
    virtual ~IHud() = default;
    // The bonus-item bar is full: offer the item.
    virtual void OnFullBonus() = 0;
    // Shows or hides the dark overlay `lightElec`.
    virtual void SetLightElec(bool active) = 0;
};

}  // namespace game
