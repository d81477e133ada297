#pragma once

namespace engine {
class GameObject;
class Joystick;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ButtonBroom;
class ButtonKill;
class ButtonVent;
class ButtonVentTrip;
class CanvasControl;
class UIManager;
}  // namespace game

namespace content {

// The hunt level's interface: the HUD with its start button and the plain
// win popup, the control canvas with the joystick, and the world-space
// displays that float over figures.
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
    struct VentDisplays {
        engine::GameObject* uiVentGroup;
        game::ButtonVent* buttonVent;
        engine::Text* txtButton;
        game::ButtonVentTrip* buttonToCrew;  // beside the vent's button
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
    // Hidden, at a vent's button anchor.
    static VentDisplays BuildVentDisplays(engine::Transform* anchor);
};

}  // namespace content
