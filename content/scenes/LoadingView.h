#pragma once

namespace game {
class LoadingBar;
}

namespace content {

// What the player sees while the game loads: the title logo and
// a bar under it that shows the loading progress.
class LoadingView {
public:
    static void Build(game::LoadingBar& bar);
};

}  // namespace content
