#include "content/scenes/HudMenu.h"

#include <string>

#include "content/scenes/SpinView.h"
#include "content/ui/Label.h"
#include "content/ui/MoneyLabel.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/Shapes.h"
#include "content/ui/Switch.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Constant.h"
#include "game/screens/PolicyButton.h"
#include "game/screens/SkinButton.h"
#include "game/screens/SpinButton.h"
#include "game/screens/ToogleSound.h"
#include "game/screens/WeaponButton.h"

namespace content {
namespace {

using ui::Palette;

template <class Handler>
void Wire(engine::Button* button) {
    auto* handler = button->gameObject()->AddComponent<Handler>();
    button->onClick.AddListener([handler] { handler->OnClick(); });
}

}  // namespace

void HudMenu::Build(engine::Transform* startScreen) {
    ui::MoneyLabel(startScreen, {0.03f, 0.945f}, {0.27f, 0.985f});

    engine::Toggle* sound =
        ui::Switch("ToggleSound", startScreen, "SOUND", {0.73f, 0.945f}, {0.97f, 0.985f}, Palette::GO_GREEN,
                   ButtonIcon::Sound);
    auto* toogle = sound->gameObject()->AddComponent<game::ToogleSound>();
    toogle->toggleOff = sound;
    sound->onValueChanged.AddListener([toogle](bool on) { toogle->OnToogleChange(on); });

    // The wheel's free spin of the day, with the wait shown under the button once it is used.
    SpinView::Build();
    engine::Button* spin =
        ui::TextButton("ButtonLuckySpin", startScreen, "SPIN", {0.03f, 0.86f}, {0.33f, 0.91f}, Palette::KEY_GOLD,
                       ButtonIcon::Spin);
    spin->GetComponentInChildren<engine::Text>()->color = Palette::BLACK;
    auto* wheel = spin->gameObject()->AddComponent<game::SpinButton>();
    // On a shade, like the money: white over a pale floor would not read.
    engine::Image* state = ui::Panel("SpinState", startScreen, {0.03f, 0.83f}, {0.33f, 0.86f}, Palette::SHADE);
    wheel->txtState = ui::Label("TxtSpinState", state->transform(), "", 30, glm::vec2(0.0f), glm::vec2(1.0f));
    wheel->txtState->horizontalOverflow = engine::HorizontalWrapMode::Overflow;  // one line, never cut
    spin->onClick.AddListener([wheel] { wheel->OnClick(); });

    Wire<game::SkinButton>(
        ui::TextButton("ButtonSkin", startScreen, "SKINS", {0.05f, 0.18f}, {0.35f, 0.23f}, Palette::BROOM_BLUE,
                       ButtonIcon::Shop));
    // The weapon screen opens from the level that brings the gun; until then
    // the button says when. (A plain shop button would open nothing, so the
    // start screen has none.)
    engine::Button* weapons =
        ui::TextButton("ButtonWeapon", startScreen, "WEAPONS", {0.6f, 0.18f}, {0.95f, 0.23f}, Palette::BROOM_BLUE,
                       ButtonIcon::Upgrade);
    auto* lock = weapons->gameObject()->AddComponent<game::WeaponButton>();
    lock->mButton = weapons;
    weapons->onClick.AddListener([lock] { lock->OnClick(); });
    engine::Image* mask = ui::Panel("Mask", weapons->transform(), glm::vec2(0.0f), glm::vec2(1.0f), Palette::SHADE);
    ui::Shapes::Round(*mask);  // over the rounded button, corner for corner
    lock->mask = mask->gameObject();
    lock->textUnlock = ui::Label("TextUnlock", startScreen,
                                 "FROM LEVEL " + std::to_string(game::Constant::LEVEL_UNLOCK_WEAPON), 36,
                                 {0.6f, 0.235f}, {0.95f, 0.26f})
                           ->gameObject();
    // The news of the unlock stays on the start screen and goes with it:
    // it holds up neither the level nor another popup.
    engine::Image* news = ui::Card("PopupUnlockWeapon", startScreen, {0.5f, 0.26f}, {0.97f, 0.3f}, Palette::PANEL);
    news->gameObject()->SetActive(false);
    lock->popupUnlock = news->gameObject();
    ui::Label("Text", news->transform(), "WEAPONS UNLOCKED", 32, glm::vec2(0.0f), glm::vec2(1.0f), Palette::KEY_GOLD);
    engine::Button* policy =
        ui::TextButton("ButtonPolicy", startScreen, "PRIVACY", {0.03f, 0.02f}, {0.27f, 0.05f}, Palette::SHADE);
    // Small and quiet, on a shade that keeps it legible over a pale floor.
    policy->GetComponentInChildren<engine::Text>()->fontSize = 40;
    Wire<game::PolicyButton>(policy);
}

}  // namespace content
