#pragma once

namespace game {

class Player;

// A body as the player meets it (the crew implements this): in reach it
// offers the broom button.
class IBroomTarget {
public:
    virtual ~IBroomTarget() = default;
    // The broom button starts `player`'s sweep of it.
    virtual void ShowButtonBroom(Player* player) = 0;
    virtual void HideButtonBroom() = 0;
};

}  // namespace game
