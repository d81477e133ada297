#pragma once

namespace game {

// The player's figure in the ejection scene, which registers itself as
// GameManager::mEjectPlayer; a retry has it give back what it borrowed.
class IEjectedPlayer {
public:
    virtual ~IEjectedPlayer() = default;
    // Gives the hat back and stops the tumbling body.
    virtual void ReturnObject() = 0;
};

}  // namespace game
