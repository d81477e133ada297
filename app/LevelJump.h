#pragma once
#include <string>

#include "engine/core/System.h"

namespace app {

// `--level N`: the game boots as usual (the level needs the persistent
// hierarchy), and the first hunt level it opens is swapped for level N. The
// saved level is left alone until the player wins.
class LevelJump : public engine::System {
public:
    explicit LevelJump(int level);
    void Input() override;

private:
    int level;
    std::string scene;
    bool done = false;
};

}  // namespace app
