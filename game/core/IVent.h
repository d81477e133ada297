#pragma once

namespace game {

// What the game flow needs from a vent. The vent component implements it
// and keeps itself in GameManager::listVents while enabled.
class IVent {
public:
    virtual ~IVent() = default;
    virtual void HideVentButton() = 0;
    virtual void ShowBonus() = 0;
    virtual void SetHasTreasure(bool value) = 0;
    // Crewmates now in the vent's room (0 without a room).
    virtual int CrewmatesInRoom() const = 0;
};

}  // namespace game
