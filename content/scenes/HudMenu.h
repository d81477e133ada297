#pragma once

namespace engine {
class Transform;
}

namespace content {

// The level HUD's menu: the money label at the top, and on the start screen
// the sound switch, the skins and shop buttons and the privacy link.
class HudMenu {
public:
    static void Build(engine::Transform* startScreen, engine::Transform* root);
};

}  // namespace content
