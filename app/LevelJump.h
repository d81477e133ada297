#pragma once
#include <optional>
#include <string>

#include "engine/core/System.h"

namespace app {

// `--level N`, or `--scene` of another scene of the game's flow: the game
// boots as usual (those scenes need the persistent hierarchy), and the first
// hunt level it opens is swapped for the scene asked for. The saved level is
// left alone until the player wins.
class LevelJump : public engine::System {
public:
    explicit LevelJump(int level);
    // The flow goes on from the saved level.
    explicit LevelJump(std::string scene);
    void Input() override;

private:
    std::optional<int> level;
    std::string scene;
    bool done = false;
};

}  // namespace app
