#pragma once

namespace game {
class PauseScreen;
}

namespace content {

// A level's pause: the HUD's pause button and, over everything, the pause
// screen with resume, the sound toggle and, in a hunt level, retry (the
// bonus level is played once: it has nothing to retry).
class PauseView {
public:
    static game::PauseScreen* Build(bool retry = true);
};

}  // namespace content
