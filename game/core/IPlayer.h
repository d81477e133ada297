#pragma once

namespace game {

// What the game flow needs from the hunt level's player, which registers
// itself as GameManager::mPlayer.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    // Shows or hides the light it carries while the lights are off.
    virtual void SetLightPoint(bool active) = 0;
    // Deactivates the hat model it wears now, if any.
    virtual void HideHat() = 0;
    // Takes the carried weapon at its level from the pool into the hand.
    virtual void LoadWeapon() = 0;
    virtual void LoadLayout() = 0;
    virtual void ReturnObject() = 0;
};

}  // namespace game
