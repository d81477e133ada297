#pragma once

namespace game {
class LoadingBar;
}

namespace content {

// What the player sees while the game loads: the title over a dark sky and
// a bar that shows the loading progress.
class LoadingView {
public:
    static void Build(game::LoadingBar& bar);
};

}  // namespace content
