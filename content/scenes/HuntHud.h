#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ButtonBroom;
class ButtonKill;
class CanvasControl;
class UIManager;
}  // namespace game

namespace content {

// The hunt level's interface: the HUD with its start button and the plain
// win popup, the control canvas with the joystick, and the world-space
// displays that float over figures. Overlay canvases are laid out at
// 1080 × 1920, portrait.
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

    // ---- widgets, shared with the lose scenes ----
    static engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder);
    // A rectangle between two anchor points of its parent, filled with a colour.
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, const glm::vec4& colour);
    // A bar that fills from the left, as a slider without a handle.
    static engine::Slider* Bar(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, const glm::vec4& fill);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               int fontSize, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               const glm::vec4& colour = glm::vec4(1.0f));
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                                      glm::vec2 anchorMin, glm::vec2 anchorMax, const glm::vec4& colour);
};

}  // namespace content
