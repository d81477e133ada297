#pragma once

namespace engine {
class Transform;
}

namespace content {

// The level HUD's start-screen menu: the money label and the sound switch
// at the top, the lucky wheel's button under the money, the skins and shop
// buttons, and the privacy link.
class HudMenu {
public:
    static void Build(engine::Transform* startScreen);
};

}  // namespace content
