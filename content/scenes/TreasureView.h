#pragma once

namespace game {
class TreasureScreen;
class UIManager;
}  // namespace game

namespace content {

// The hunt level's key-chest screen, hidden until a win with three keys:
// nine chests on a stage far above the ship, seen by a camera of its own
// that fits them to any screen shape; over them the top prize, the money,
// the keys left, the reveal over each chest, the extra-keys video and the
// ways out; and the top prize's panel.
class TreasureView {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int ROWS = 3;

    static game::TreasureScreen* Build(game::UIManager& ui);
};

}  // namespace content
