/*
 * Puts the two meta-game buttons on the start screen it is given. A click on the skins button goes
 * straight to the game manager, while the weapons button goes through a WeaponButton component
 * added to the same object. That component is handed the pieces it works with: its button, the
 * shade, the level label and the news panel.
 */
#include "content/scenes/MetaButtons.h"

#include <string>

#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/screens/WeaponButton.h"

namespace content {

using glm::vec2;
using ui::Palette;

void MetaButtons::Build(engine::Transform* startScreen) {
    ui::TextButton("ButtonSkin", startScreen, "SKINS", {0.05f, 0.18f}, {0.35f, 0.23f}, Palette::PURPLE)
        ->onClick.AddListener([] {
            // The manager is looked up at the click, not at build time, so a click without one
            // does nothing.
            if (auto* gm = game::GameManager::Instance) gm->ShowSkinScene();
        });

    engine::Button* weapons =
        ui::TextButton("ButtonWeapon", startScreen, "WEAPONS", {0.6f, 0.18f}, {0.95f, 0.23f}, Palette::BROOM_BLUE);
    auto* lock = weapons->gameObject()->AddComponent<game::WeaponButton>();
    lock->mButton = weapons;
    weapons->onClick.AddListener([lock] { lock->OnClick(); });
    // Anchors 0 to 1 under the button make the shade cover it whole.
    lock->mask = ui::Panel("Mask", weapons->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->gameObject();
    lock->textUnlock = ui::Label("TextUnlock", startScreen,
                                 "FROM LEVEL " + std::to_string(game::Constant::LEVEL_UNLOCK_WEAPON), 36,
                                 {0.6f, 0.235f}, {0.95f, 0.26f})
                           ->gameObject();

    // The news of the unlock stays on the start screen and goes with it:
    // it holds up neither the level nor another popup.
    engine::Image* news = ui::Panel("PopupUnlockWeapon", startScreen, {0.5f, 0.26f}, {0.97f, 0.3f}, Palette::PANEL);
    // Built hidden; the component keeps the reference to it.
    news->gameObject()->SetActive(false);
    lock->popupUnlock = news->gameObject();
    ui::Label("Text", news->transform(), "WEAPONS UNLOCKED", 32, vec2(0.0f), vec2(1.0f), Palette::KEY_GOLD);
}

}  // namespace content
