#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/FocusLook.h"

namespace engine {

class Canvas;
class Modal;
class Selectable;

// Keyboard and gamepad focus, over the widgets the pointer could reach: the
// interactable, navigable Selectables of the topmost open Modal or, with
// none open, of every overlay canvas. The arrow keys, the d-pad and the left
// stick move it to the nearest widget in their direction on the screen;
// Enter, Space and the gamepad's A click it; Escape and B press the popup's
// cancel, where it names one. A popup starts on its firstSelected (taken up
// when it shows later, as long as the focus has not been moved), else on its
// first widget in drawing order. Moved into a ScrollRect, the focus scrolls
// its widget into view. The frame shows only while the keys are in use: a
// press or wheel of the pointer hides it, and the next key shows it again
// without moving it. The arrows stay the play's too: the joysticks read
// them as before (and give no direction under a popup), so a screen whose
// play walks by them keeps its running HUD's widgets out of the focus
// (Selectable::navigable). A press the focus acted on (Enter, Space, A, or
// Escape and B on a cancel) is used up for the rest of the frame. The
// UiSystem runs it after the pointer and paints its frame.
class FocusNavigator {
public:
    FocusLook look;

    Selectable* focused() const;
    // The frame is up round the focused widget.
    bool shown() const;

    // The canvases in drawing order, asked for only when keys need them.
    using DrawOrder = std::function<const std::vector<Canvas*>&()>;
    void Update(Modal* top, const DrawOrder& drawOrder);
    // The pointer clicked a widget: the focus goes there, for the next key.
    void Clicked(Selectable& widget);
    // The frame, when it shows round a widget that `canvas` draws.
    void Paint(const Canvas& canvas) const;

private:
    static bool Eligible(const Selectable& s, const Modal* top);
    static std::vector<Selectable*> Candidates(Modal* top, const std::vector<Canvas*>& drawOrder);
    static void Click(Selectable& widget);
    static Selectable* Default(Modal* top, const std::vector<Selectable*>& candidates);
    // The direction pushed this frame, (0, 0) for none.
    glm::vec2 Pushed();
    void FocusOn(Selectable* widget);
    void Move(glm::vec2 direction, const std::vector<Selectable*>& candidates);

    Ref<Selectable> current;
    Ref<Modal> scope;
    bool hadScope = false;
    bool visible = false;
    bool moved = false;         // the player chose where the focus is, in this scope
    glm::vec2 stickPush{0.0f};  // the stick's last direction, until it comes back to the middle
};

}  // namespace engine
