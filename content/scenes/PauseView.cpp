/*
 * Builds the pause overlay on a canvas of its own and wires it to one PauseScreen component, which
 * the caller gets back. The HUD button and the resume button reach that component through click
 * listeners, and it receives the button and the screen root as fields. Retry and sound each have
 * their own component, placed on the control that drives it.
 */
#include "content/scenes/PauseView.h"

#include "content/textures/ButtonIcons.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "content/ui/TextToggle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Toggle.h"
#include "game/screens/PauseScreen.h"
#include "game/screens/Retry.h"
#include "game/screens/ToogleSound.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using ui::Palette;

// Over the HUD (10) and the joystick (5).
constexpr int SORTING_ORDER = 20;

}  // namespace

game::PauseScreen* PauseView::Build(bool retry) {
    engine::Canvas* canvas = ui::OverlayCanvas("Pause", SORTING_ORDER);
    // Sits on the canvas, the parent of both the button and the screen root, so switching either
    // of them off does not switch off the component that controls them.
    auto* pause = canvas->gameObject()->AddComponent<game::PauseScreen>();

    engine::Button* button =
        ui::TextButton("ButtonPause", canvas->transform(), "", {0.86f, 0.945f}, {0.97f, 0.99f}, Palette::PANEL);
    ui::Icon("Icon", button->transform(), {0.2f, 0.15f}, {0.8f, 0.85f}, ButtonIcons::Get(ButtonIcon::Pause))
        ->preserveAspect = true;
    button->onClick.AddListener([pause] { pause->Pause(); });
    // Escape and start pause; the keys that walk the player never land here.
    button->navigable = false;
    button->gameObject()->SetActive(false);
    pause->buttonPause = button->gameObject();

    GameObject* root = ui::Group("PauseScreen", canvas->transform(), false);
    auto* modal = root->AddComponent<engine::Modal>();
    pause->root = root;
    ui::Panel("Shade", root->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE);
    Transform* box = ui::Card("Box", root->transform(), {0.1f, 0.28f}, {0.9f, 0.7f}, Palette::PANEL)->transform();
    ui::Label("Title", box, "PAUSED", 110, {0.0f, 0.8f}, {1.0f, 0.97f});

    engine::Button* resume =
        ui::TextButton("ButtonResume", box, "RESUME", {0.15f, 0.6f}, {0.85f, 0.76f}, Palette::GO_GREEN, ButtonIcon::Next);
    resume->onClick.AddListener([pause] { pause->Resume(); });
    // Cancel names the resume button itself, so leaving by key or by press shares the listener
    // added above.
    modal->cancel = resume;

    // Without retry the other rows keep their anchors, and the box has a gap between 0.36 and 0.6.
    if (retry) {
        engine::Button* again =
            ui::TextButton("ButtonRetry", box, "RETRY", {0.15f, 0.4f}, {0.85f, 0.56f}, Palette::BROOM_BLUE, ButtonIcon::Retry);
        auto* reload = again->gameObject()->AddComponent<game::Retry>();
        again->onClick.AddListener([reload] { reload->OnClick(); });
    }

    // Ticked while the sound plays, like the sound switch of the start screen.
    engine::Toggle* toggle =
        ui::TextToggle("ToggleSound", box, "SOUND", {0.15f, 0.2f}, {0.85f, 0.36f}, Palette::DARK_GREY);
    auto* sound = toggle->gameObject()->AddComponent<game::ToogleSound>();
    // Set before the listener is added, so the component already has its toggle when the first
    // change arrives.
    sound->toggleOff = toggle;
    toggle->onValueChanged.AddListener([sound](bool on) { sound->OnToogleChange(on); });

    ui::Label("Keys", box, "ESC OR START TO RESUME", 40, {0.0f, 0.04f}, {1.0f, 0.15f});
    return pause;
}

}  // namespace content
