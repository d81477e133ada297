#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Joystick;
class MeshRenderer;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ButtonBroom;
class ButtonDoor;
class ButtonKill;
class ButtonVent;
class ButtonVentTrip;
class ButtonLightOff;
class CanvasControl;
class EdgeMarker;
class UIManager;
}  // namespace game

namespace content {

// The hunt level's interface: the HUD with its start screen, its win
// screens and popups and the one-time notes of what a level unlocks, the
// control canvas with the joystick, the markers at the screen's edge, and the
// world-space displays that float over figures and over the vents and
// switches of the ship's rooms.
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

    // What an edge marker looks like: a round pin in a colour, or in the
    // colour of `tint`'s material as it is each frame; or, as a sign, a
    // square on its corner with a caption, which no crewmate's pin is.
    struct MarkerLook {
        glm::vec4 colour;
        engine::MeshRenderer* tint = nullptr;
        const char* sign = nullptr;
        float size = 76.0f;  // the pin's width in canvas units
    };

    static game::UIManager* BuildScreen(int level);
    static Controls BuildControls();
    // The canvas of the markers at the screen's edge, under the HUD.
    static engine::Transform* BuildMarkerCanvas();
    // A marker for `target` (aimed at `aim` over its origin) while it is off screen.
    static game::EdgeMarker* BuildEdgeMarker(engine::Transform* canvas, const std::string& name,
                                             engine::Transform* target, const glm::vec3& aim, const MarkerLook& look);
    // Each at a figure's or a body's anchor over its head. A crewmate's kill
    // button keeps beside the figure (the anchor's parent), clear of the player.
    static CrewDisplays BuildCrewDisplays(engine::Transform* anchor);
    static BodyDisplays BuildBroomButton(engine::Transform* anchor);
    static BroomBar BuildBroomBar(engine::Transform* anchor);
    // Hidden, at a vent's button anchor.
    static VentDisplays BuildVentDisplays(engine::Transform* anchor);
    // A crewmate's or a ghost's bar of the station it works.
    static TaskBar BuildTaskBar(engine::Transform* anchor);
    // Over a door's switch or the light switch, hidden.
    static DoorButton BuildDoorButton(engine::Transform* anchor);
    static LightSwitchButton BuildLightSwitchButton(engine::Transform* anchor);
};

}  // namespace content
