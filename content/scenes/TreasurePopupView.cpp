#include "content/scenes/TreasurePopupView.h"

#include "content/textures/DiscTexture.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Text.h"
#include "game/hunt/BonusTreasure.h"

namespace content {
namespace {

using glm::vec2;
using ui::Palette;

// Over the HUD (10), under the pause screen (20), which may open over it.
constexpr int SORTING_ORDER = 15;
// About square on the portrait layout.
constexpr vec2 ICON_LOW{0.38f, 0.52f}, ICON_HIGH{0.62f, 0.79f};

// A round badge with a word on it, for the kinds that have no picture.
engine::GameObject* Badge(const std::string& name, engine::Transform* box, const glm::vec4& colour,
                          const std::string& word) {
    engine::Image* disc = ui::Icon(name, box, ICON_LOW, ICON_HIGH, DiscTexture::Build(128), colour);
    ui::Label("Word", disc->transform(), word, 56, vec2(0.0f), vec2(1.0f));
    disc->gameObject()->SetActive(false);
    return disc->gameObject();
}

}  // namespace

game::BonusTreasure* TreasurePopupView::Build() {
    engine::Canvas* canvas = ui::OverlayCanvas("BonusTreasure", SORTING_ORDER);
    auto* popup = canvas->gameObject()->AddComponent<game::BonusTreasure>();

    engine::GameObject* root = ui::Group("Root", canvas->transform(), false);
    popup->root = root;
    // Game time stands still under it: the keys and the pointer stay on it.
    auto* modal = root->AddComponent<engine::Modal>();
    // The shade catches every press: nothing behind the popup is tapped through it.
    ui::Panel("Shade", root->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->raycastTarget = true;
    engine::Transform* box = ui::Card("Box", root->transform(), {0.1f, 0.3f}, {0.9f, 0.7f}, Palette::PANEL)->transform();
    ui::Label("Title", box, "VENT TREASURE!", 84, {0.0f, 0.82f}, {1.0f, 0.96f}, Palette::KEY_GOLD);

    popup->iconMoney = Badge("IconMoney", box, Palette::KEY_GOLD, "$");
    popup->iconSpeed = Badge("IconSpeed", box, Palette::BROOM_BLUE, "SLOW");
    popup->iconElec = Badge("IconElec", box, Palette::DARK_GREY, "DARK");
    popup->iconSkin = ui::Panel("IconSkin", box, ICON_LOW, ICON_HIGH, glm::vec4(1.0f));
    popup->iconSkin->gameObject()->SetActive(false);
    popup->content = ui::Label("Content", box, "", 56, {0.05f, 0.39f}, {0.95f, 0.5f});

    engine::Button* claim =
        ui::TextButton("ButtonClaim", box, "WATCH AD", {0.12f, 0.2f}, {0.88f, 0.35f}, Palette::GO_GREEN);
    claim->onClick.AddListener([popup] { popup->OnClickClaim(); });
    engine::Button* decline =
        ui::TextButton("ButtonNoThank", box, "NO, THANKS", {0.12f, 0.04f}, {0.88f, 0.17f}, Palette::DARK_GREY);
    decline->onClick.AddListener([popup] { popup->OnNoThank(); });
    modal->firstSelected = claim;
    modal->cancel = decline;
    return popup;
}

}  // namespace content
