#pragma once

namespace game {

class Player;

// A companion that walks after the player (the pet implements this).
class IPlayerFollower {
public:
    virtual ~IPlayerFollower() = default;
    virtual void SetPlayer(Player* _player) = 0;
};

}  // namespace game
