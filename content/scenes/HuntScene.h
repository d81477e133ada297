#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
class World;
}  // namespace engine
namespace game {
class Crewmate;
class TaskObject;
}  // namespace game

namespace content {

struct CrewmateInfo;
struct LevelData;

// The hunt levels "Level_1" to "Level_90", each built from its level file:
// the level manager with the rooms it places, the dressed player, the crew
// with their stations, displays, sight rings, death objects and ghosts,
// bodies lying from the start with the arrow over them, the markers of what
// is off screen, the HUD, the control canvas, the vent treasure popup and the
// camera rig.
class HuntScene {
public:
    // Registers each level, read when first asked for: one whose file cannot
    // be played on the ship (or a ship that cannot be used) logs one error
    // line naming the file, the field and the problem, and has no scene.
    static void Register(engine::World& world);
    static void Build(const LevelData& data);
    // One crewmate with its displays, sight ring, death object and ghost,
    // walking `route`; with its marker on `markers` when given.
    static game::Crewmate* BuildCrewmate(const CrewmateInfo& info, const std::string& name,
                                         const std::vector<engine::Ref<game::TaskObject>>& route,
                                         engine::Transform* markers = nullptr);
};

}  // namespace content
