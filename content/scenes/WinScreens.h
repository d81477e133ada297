#pragma once

namespace engine {
class Transform;
}

namespace game {
class UIManager;
}

namespace content {

// The hunt HUD's screens after a win, under its root: the win popup with
// its money, the bonus-item bar, the claim and money-video buttons and the
// diamonds of the count-up; the bonus item's panel; and the rating request
// ("Rate", whose first child the level manager opens).
class WinScreens {
public:
    // Popups keep above this fraction of the screen's height, clear of the
    // medium-rectangle ad at the bottom centre.
    static constexpr float CLEAR_OF_AD = 0.37f;

    static void Build(game::UIManager& ui, engine::Transform* root);
};

}  // namespace content
