#pragma once

namespace game {

class Player;

// A crewmate as the player meets it (the crew sits above the hunt level and
// implements this): in reach it offers the kill button, and a kill ends it.
class IKillTarget {
public:
    virtual ~IKillTarget() = default;
    // The kill button starts `player`'s attack on it.
    virtual void ShowButtonKill(Player* player) = 0;
    virtual void HideButtonKill() = 0;
    virtual void Die() = 0;
};

}  // namespace game
