/*
 * Builds the weapon upgrade screen: an UpgradeWeapon on a holder, and below that a hidden root
 * with the preview stage and the canvas. Each weapon row is an UpgradeItem whose toggle and two
 * buttons call back into that same row, while the back button calls the screen. The screen is
 * registered with the GameManager and reaches its rows, preview and money popup through the fields
 * filled here.
 */
#include "content/scenes/UpgradeView.h"

#include "content/scenes/PreviewStage.h"
#include "content/scenes/ShopView.h"
#include "content/ui/Bar.h"
#include "content/ui/Diamond.h"
#include "content/ui/Label.h"
#include "content/ui/MoneyLabel.h"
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
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameManager.h"
#include "game/screens/UpgradeItem.h"
#include "game/screens/UpgradeWeapon.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using ui::Palette;

// The preview's band of the canvas, 0.55 to 0.9 of its height. It fits between the knife row,
// which ends at 0.52, and the title, which starts at 0.92, so these move together.
constexpr vec2 STAGE_LO{0.05f, 0.55f};
constexpr vec2 STAGE_HI{0.95f, 0.9f};
constexpr float STAGE_HEIGHT = 600.0f;  // above the shop's
constexpr glm::vec4 ROW_FACE{0.2f, 0.23f, 0.34f, 1.0f};
constexpr glm::vec4 LIGHT{1.0f, 0.9f, 0.4f, 0.45f};

// lo and hi are fractions of the parent, while everything inside the row is placed in fractions of
// the row, so a row can be moved or resized by these two alone.
game::UpgradeItem* Row(Transform* parent, game::TypeWeapon type, const char* name, vec2 lo, vec2 hi,
                       engine::ToggleGroup* group) {
    engine::Image* back = ui::Panel(name, parent, lo, hi, ROW_FACE);
    Transform* t = back->transform();
    auto* row = back->gameObject()->AddComponent<game::UpgradeItem>();
    row->type = type;
    // Created before the icon and the texts so that it lies behind them; at 0.45 alpha it tints
    // the row's face instead of hiding it.
    row->ligt = ui::Panel("Light", t, vec2(0.0f), vec2(1.0f), LIGHT)->gameObject();
    row->ligt->SetActive(false);
    row->icon = ui::Panel("Icon", t, {0.03f, 0.3f}, {0.25f, 0.95f}, glm::vec4(1.0f));
    row->icon->preserveAspect = true;
    row->txtLevel = ui::Label("Level", t, "LEVEL 1", 52, {0.28f, 0.7f}, {0.7f, 0.95f});
    row->sliderEXP = ui::Bar("Exp", t, {0.28f, 0.55f}, {0.97f, 0.66f}, Palette::PROGRESS_GREEN);
    row->mToggle = ui::TextToggle("Carry", t, "USE", {0.72f, 0.7f}, {0.97f, 0.95f}, Palette::DARK_GREY);
    row->mToggle->SetGroup(group);
    // Runs for both switching on and switching off, and passes the new state on. It is added after
    // the toggle has joined its group, so joining can't call into a half-built row.
    row->mToggle->onValueChanged.AddListener([row](bool on) { row->OnClickReview(on); });

    engine::Image* face = ui::Panel("ButtonMoney", t, {0.28f, 0.06f}, {0.62f, 0.45f}, Palette::GO_GREEN);
    // The face is a plain panel made into a button by hand, so it has to be told to take presses.
    // The row keeps its GameObject, not the Button.
    face->raycastTarget = true;
    row->buttonMoney = face->gameObject();
    ui::Diamond("Gem", face->transform(), {0.16f, 0.5f}, 44.0f);
    row->txtPrice = ui::Label("Price", face->transform(), "0", 64, {0.28f, 0.0f}, vec2(1.0f), Palette::TEXT);
    auto* buy = face->gameObject()->AddComponent<engine::Button>();
    buy->disabledColor = Palette::GREYED_TINT;
    buy->onClick.AddListener([row] { row->OnClickUpgrade(); });
    // The 800 is caption text only; nothing here passes it to OnClickAds.
    row->buttonAds = ui::TextButton("ButtonAds", t, "\u25B6 +800", {0.64f, 0.06f}, {0.97f, 0.45f}, Palette::PURPLE);
    row->buttonAds->disabledColor = Palette::GREYED_TINT;
    row->buttonAds->onClick.AddListener([row] { row->OnClickAds(); });
    return row;
}

}  // namespace

game::UpgradeWeapon* UpgradeView::Build(game::GameManager& manager, Transform* root) {
    GameObject* holder = GameObject::Create("UpgradeWeapon", root);
    auto* screen = holder->AddComponent<game::UpgradeWeapon>();
    manager.upgradeWeapon = screen;
    // Only this child is switched off and on. The holder with the UpgradeWeapon component stays
    // active while the screen is hidden.
    GameObject* shown = GameObject::Create("Upgrade", holder->transform());
    shown->SetActive(false);
    screen->root = shown;
    engine::Canvas* canvas = ui::OverlayCanvas("UpgradeCanvas", ShopView::SORTING_ORDER);
    // Moved under the shown root so that the canvas and the preview stage appear and vanish
    // together.
    canvas->transform()->SetParent(shown->transform(), false);
    Transform* t = canvas->transform();
    canvas->gameObject()->AddComponent<engine::Modal>();
    screen->previewModel = PreviewStage::Build(shown->transform(), t, STAGE_LO, STAGE_HI, STAGE_HEIGHT);
    ui::Label("Title", t, "WEAPONS", 80, {0.03f, 0.92f}, {0.68f, 0.98f})->alignment = engine::TextAnchor::MiddleLeft;
    ui::MoneyLabel(t, {0.71f, 0.93f}, {0.97f, 0.97f});

    auto* group = GameObject::Create("Weapons", t)->AddComponent<engine::ToggleGroup>();
    screen->arrayUpgradeItems.push_back(
        Row(t, game::TypeWeapon::Knife, "RowKnife", {0.04f, 0.33f}, {0.96f, 0.52f}, group));
    screen->arrayUpgradeItems.push_back(Row(t, game::TypeWeapon::Gun, "RowGun", {0.04f, 0.12f}, {0.96f, 0.31f}, group));

    ui::TextButton("ButtonBack", t, "BACK", {0.3f, 0.02f}, {0.7f, 0.08f}, Palette::BROOM_BLUE, ButtonIcon::Back)
        ->onClick.AddListener([screen] { screen->OnClickBack(); });

    GameObject* poor = ui::Group("NotEnoughMoney", t, false);
    poor->AddComponent<engine::Modal>();
    screen->shopObj = poor;
    ui::Panel("Shade", poor->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->raycastTarget = true;
    Transform* box = ui::Panel("Box", poor->transform(), {0.12f, 0.4f}, {0.88f, 0.6f}, Palette::PANEL)->transform();
    ui::Label("Text", box, "NOT ENOUGH MONEY", 64, {0.0f, 0.55f}, {1.0f, 0.9f});
    // OK closes the popup directly, without a call to the screen, which holds the popup as
    // shopObj.
    ui::TextButton("ButtonOk", box, "OK", {0.3f, 0.1f}, {0.7f, 0.45f}, Palette::GO_GREEN)
        ->onClick.AddListener([poor] { poor->SetActive(false); });
    return screen;
}

}  // namespace content
