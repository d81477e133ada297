#pragma once

namespace game {

// The hunt level being played (LevelManager); found as the one live
// component implementing it.
class ILevel {
public:
    virtual ~ILevel() = default;
    // The level number, `level`.
    virtual int GetLevel() const = 0;
};

}  // namespace game
