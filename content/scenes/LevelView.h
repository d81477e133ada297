#pragma once

namespace engine {
class World;
}

namespace content {

// A still picture of a hunt level as its file places it: the rooms, the
// player, the crew at their spawns in their colours, and bodies lying
// there. Scenes "LevelView_1" to "LevelView_90".
class LevelView {
public:
    static void Register(engine::World& world);
    static void Build(int level);
};

}  // namespace content
