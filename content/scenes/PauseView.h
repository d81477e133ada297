#pragma once

namespace game {
class PauseScreen;
}

namespace content {

// The hunt level's pause: the HUD's pause button and, over everything, the
// pause screen with resume, retry and the sound toggle.
class PauseView {
public:
    static game::PauseScreen* Build();
};

}  // namespace content
