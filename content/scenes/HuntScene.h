#pragma once

namespace engine {
class World;
}

namespace content {

struct LevelData;

// The hunt levels "Level_1" to "Level_90", each built from its level file:
// the level manager with the rooms it places, the dressed player, the crew
// with their stations, displays and death objects, bodies lying from the
// start, the HUD, the control canvas and the camera rig.
class HuntScene {
public:
    static void Register(engine::World& world);
    static void Build(const LevelData& data);
};

}  // namespace content
