#pragma once
#include <string>

#include "engine/core/System.h"

namespace app {

// `--level N`: the game boots as usual (the level needs the persistent
// hierarchy), and the first hunt level it opens is swapped for level N. The
// saved level is left alone until the player wins. A scene that needs the
// booted game (the ad lab) is reached the same way.
class LevelJump : public engine::System {
public:
    explicit LevelJump(int level);
    explicit LevelJump(std::string scene);
    void Input() override;

private:
    int level;  // 0: the current level stays
    std::string scene;
    bool done = false;
};

}  // namespace app
