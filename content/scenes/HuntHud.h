#pragma once

namespace engine {
class GameObject;
class Joystick;
class Slider;
class Transform;
}  // namespace engine

namespace game {
class ButtonBroom;
class ButtonDoor;
class ButtonKill;
class ButtonLightOff;
class CanvasControl;
class UIManager;
}  // namespace game

namespace content {

// The hunt level's interface: the HUD with its start button, the plain win
// popup and the one-time notes of what a level unlocks, the control canvas
// with the joystick, and the world-space displays that float over figures
// and over the switches of the ship's rooms.
class HuntHud {
public:
    // Taps cast only against this layer, so sight spheres and room volumes
    // never stand in a button's way.
    static constexpr int BUTTON_LAYER = 8;

    struct CrewDisplays {
        engine::Transform* canvasHUD;  // holds the kill button
        game::ButtonKill* buttonKill;
        engine::GameObject* canvasTask;
        engine::Slider* sliderTask;
        engine::Transform* canvasScare;
    };
    struct BodyDisplays {
        engine::Transform* canvasHUD;
        game::ButtonBroom* buttonBroom;
    };
    struct BroomBar {
        engine::Transform* canvas;
        engine::Slider* slider;
    };
    struct TaskBar {
        engine::GameObject* canvas;
        engine::Slider* slider;
    };
    struct DoorButton {
        engine::GameObject* uiVentGroup;
        game::ButtonDoor* buttonDoor;
    };
    struct LightSwitchButton {
        engine::GameObject* uiVentGroup;
        game::ButtonLightOff* buttonDoor;
    };
    struct Controls {
        game::CanvasControl* canvas;
        engine::Joystick* joystick;
    };

    static game::UIManager* BuildScreen(int level);
    static Controls BuildControls();
    // Each at a figure's or a body's anchor over its head.
    static CrewDisplays BuildCrewDisplays(engine::Transform* anchor);
    static BodyDisplays BuildBroomButton(engine::Transform* anchor);
    static BroomBar BuildBroomBar(engine::Transform* anchor);
    // A crewmate's or a ghost's bar of the station it works.
    static TaskBar BuildTaskBar(engine::Transform* anchor);
    // Over a door's switch or the light switch, hidden.
    static DoorButton BuildDoorButton(engine::Transform* anchor);
    static LightSwitchButton BuildLightSwitchButton(engine::Transform* anchor);
};

}  // namespace content
