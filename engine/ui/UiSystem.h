#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/Rect.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class AudioClip;
class Canvas;
class GameObject;
class Graphic;
class Joystick;
class Modal;
class Selectable;
class UiPainter;

// The event system and the drawing of the user interface. In the Input()
// hook (add it after the InputSystem) it finds the topmost widget that
// catches the pointer on the overlay canvases, the highest sortingOrder
// first: a press and release on the same Selectable clicks it, and such a
// press belongs to the interface, not to the world below (IsPointerOverUI).
// While a Modal is open only the widgets inside the topmost one are found,
// and every press belongs to the interface. Then the keys and the gamepad
// move the focus (FocusNavigator), and it tracks the joysticks. In the
// Render() hook (add it before the RenderSystem) it queues the canvases with
// the focus frame, the debug labels and the overlays.
class UiSystem : public System {
public:
    // Off for headless runs: events still work, nothing is queued for drawing.
    bool draw = true;
    // The keyboard and gamepad focus; its look is the game's to set.
    FocusNavigator focus;
    // The --safe-area overlay: draws the emulated notch and home indicator.
    bool showSafeArea = false;

    // The tap every click of a widget makes; none until the game gives one.
    static inline std::shared_ptr<AudioClip> clickSound;

    // The current world's UI system, or nullptr.
    static UiSystem* Current();
    // The pointer is over a widget that catches it, or the press held now
    // began on one: game code ignores that press.
    static bool IsPointerOverUI();
    // The press (down this frame, or held since) began on a widget.
    static bool PressBeganOnUI();
    // A Modal is active: what lies under it takes no input.
    static bool IsModalOpen();

    // The topmost widget catching the pointer at a screen point, or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    // Forgets the press held now, so its release clicks nothing: a list
    // that turns the press into a drag takes it from the cell under it.
    void CancelPress();

    void Input() override;
    void Render() override;

private:
    // The clip is in screen pixels, from the RectMasks above the widget.
    using Clip = std::optional<Rect>;
    using Visit = std::function<void(Graphic&, const UiPlacement&, const Clip&)>;
    // Root canvases in drawing order: world-space ones, then overlays by sortingOrder.
    const std::vector<Canvas*>& DrawOrder() const;
    static void Walk(GameObject& object, const UiPlacement& placement, const Clip& clip, const Visit& visit);
    static Selectable* HandlerOf(Graphic* graphic);
    // The open popup drawn last, or nullptr.
    Modal* TopModal() const;
    void HandlePointer();
    void PaintCanvas(Canvas& canvas) const;
    void PaintLabels() const;
    void PaintSafeArea() const;

    mutable std::vector<Canvas*> drawOrder;
    std::vector<Joystick*> joysticks;
    // Whether the pointer is over a raycast target; with no button held it is
    // only worked out when asked for.
    bool OverUi() const;
    mutable bool overUi = false;
    mutable bool overUiKnown = false;
    bool pressOnUi = false;
    Ref<Selectable> pressed;
};

}  // namespace engine
