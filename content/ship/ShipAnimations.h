#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

// The controllers of the ship's moving parts, built once and shared. A
// trigger fired again in its own state replays it rather than lingering
// until the next change of state.
class ShipAnimations {
public:
    // Door: triggers "Open" and "Close" slide the panels "PanelL" and
    // "PanelR" and switch the "Blocker" (collider and navigation obstacle).
    static std::shared_ptr<const engine::AnimatorController> Door();
    // Vent: trigger "Open" swings the "Model/Hatch" lid up and back down.
    static std::shared_ptr<const engine::AnimatorController> Vent();
    // Light switch: triggers "Off" and "On" flip the "Lever" and swap the
    // lamps "LampOn" and "LampOff".
    static std::shared_ptr<const engine::AnimatorController> LightSwitch();

    static constexpr float DOOR_PANEL_WIDTH = 1.2f;
    static constexpr float DOOR_SLIDE_TIME = 0.35f;
};

}  // namespace content
