#pragma once

namespace game {
class LevelManager;
}

namespace app {

// How a bot plays one attempt at a hunt level, from the start button's
// press to the level's end; the scene flow around it is Autoplay's.
class AutoplayBot {
public:
    virtual ~AutoplayBot() = default;

    // A new attempt: the level's scene is built, play has not begun.
    // `attempt` counts from 1 on each level.
    virtual void Begin(int attempt) = 0;
    // One frame of the running level, `playing` seconds after it began.
    virtual void Play(game::LevelManager& level, float now, float playing) = 0;
    // A frame of the level's scene after it has ended.
    virtual void Over() {}
};

}  // namespace app
