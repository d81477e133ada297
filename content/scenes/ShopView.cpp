/*
 * Builds the shop's object tree in code and connects its buttons to the game's shop classes. Build
 * makes the manager, the hidden screen, the three tabbed lists and the money popup, and stores in
 * the manager the pieces it needs. MakeCell is handed over as a function, so a cell comes into
 * being only when it is called with a list's content as parent. Each cell keeps pointers to its
 * own widgets, and its taps go to its ItemInShop, while the tab switching and the popup's OK are
 * handled here by the listeners alone.
 */
#include "content/scenes/ShopView.h"

#include <array>

#include "content/scenes/PreviewStage.h"
#include "content/ui/Diamond.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/MoneyLabel.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/screens/ItemInShop.h"
#include "game/screens/ItemShopManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using glm::vec2;
using ui::Palette;

constexpr int CELL_FONT = 40;
// The preview's place on the screen, and how high above the ship its stage stands.
constexpr vec2 STAGE_LO{0.05f, 0.6f};
// The screen is stacked in bands that must not overlap: back button 0.02 to 0.08, lists 0.1 to
// 0.52, tabs 0.53 to 0.585, this stage 0.6 to 0.92, title from 0.93. Moving one edge means
// checking its neighbour.
constexpr vec2 STAGE_HI{0.95f, 0.92f};
constexpr float STAGE_HEIGHT = 500.0f;
constexpr float CELL_HEIGHT = 420.0f;
constexpr glm::vec4 CELL_FACE{0.2f, 0.23f, 0.34f, 1.0f};
constexpr glm::vec4 CELL_BORDER = Palette::KEY_GOLD;
constexpr glm::vec4 TAB_ON = Palette::BROOM_BLUE;
constexpr glm::vec4 TAB_OFF = Palette::DARK_GREY;

// A small button of a cell: a face with a caption in the cell's font.
engine::Button* CellButton(const char* name, Transform* parent, const char* text, vec2 lo, vec2 hi,
                           const glm::vec4& colour, engine::Text** caption = nullptr) {
    // The face takes the tap and the label fills it from corner to corner. The button comes back
    // without a listener, so the caller has to add one.
    engine::Image* face = ui::Panel(name, parent, lo, hi, colour);
    face->raycastTarget = true;
    engine::Text* label = ui::Label("Label", face->transform(), text, CELL_FONT, vec2(0.0f), vec2(1.0f));
    if (caption) *caption = label;
    return face->gameObject()->AddComponent<engine::Button>();
}

// One cell, its state at a glance: locked, its price in money with a BUY
// (grey while the money falls short) and a video button with the ads still
// to watch; owned, OWNED over WEAR; worn, WORN over TAKE OFF. A gold frame
// while it is tried on.
game::ItemInShop* MakeCell(Transform* content) {
    GameObject* o = GameObject::Create("ItemInShop", content);
    RectTransform::Of(o);
    // The image has zero alpha, so it draws nothing; it is there to give the cell's own button an
    // area to be tapped.
    auto* hit = o->AddComponent<engine::Image>();
    hit->color = glm::vec4(0.0f);
    auto* cell = o->AddComponent<game::ItemInShop>();
    // Tapping the cell anywhere but its buttons tries the item on.
    o->AddComponent<engine::Button>()->onClick.AddListener([cell] { cell->OnClickReview(); });
    // The border fills the whole cell and the face is laid over it with an inset, so only a rim
    // shows: 0.025 of the 420 unit height is 10.5 units at the top and at the bottom.
    cell->border = ui::Panel("Border", o->transform(), vec2(0.0f), vec2(1.0f), CELL_BORDER)->gameObject();
    cell->border->SetActive(false);
    ui::Panel("Face", o->transform(), {0.03f, 0.025f}, {0.97f, 0.975f}, CELL_FACE);
    cell->icon = ui::Panel("Icon", o->transform(), {0.15f, 0.42f}, {0.85f, 0.95f}, glm::vec4(1.0f));
    cell->icon->preserveAspect = true;

    GameObject* buy = ui::Group("BuyGroup", o->transform(), true);
    cell->buyGroup = buy;
    ui::Diamond("Gem", buy->transform(), {0.22f, 0.31f}, 30.0f);
    cell->txtPrice = ui::Label("Price", buy->transform(), "0", CELL_FONT, {0.3f, 0.24f}, {0.95f, 0.38f},
                               Palette::KEY_GOLD);
    cell->txtPrice->alignment = engine::TextAnchor::MiddleLeft;
    // BUY and the video button share one row, 0.06 to 0.49 and 0.51 to 0.94, which leaves a gap of
    // 0.02 between them.
    cell->buyButton =
        CellButton("ButtonBuy", buy->transform(), "BUY", {0.06f, 0.05f}, {0.49f, 0.22f}, Palette::GO_GREEN);
    cell->buyButton->disabledColor = Palette::GREYED_TINT;
    // The listeners hold the cell as a plain pointer, which relies on the buttons not outliving
    // the cell they sit in.
    cell->buyButton->onClick.AddListener([cell] { cell->OnClickBuy(); });
    engine::Text* ads = nullptr;
    cell->adsButton =
        CellButton("ButtonAds", buy->transform(), "0", {0.51f, 0.05f}, {0.94f, 0.22f}, Palette::PURPLE, &ads);
    // CellButton stretched this caption over the whole face; starting it at 0.45 frees the left
    // part for the mark, which ends at the same 0.45.
    cell->adsButton->disabledColor = Palette::GREYED_TINT;
    // The play mark of a video beside the ads still to watch.
    ads->rectTransform()->anchorMin = {0.45f, 0.0f};
    ui::Label("Video", cell->adsButton->transform(), "\u25B6", CELL_FONT - 8, {0.0f, 0.0f}, {0.45f, 1.0f});
    cell->txtNumAd = ads;
    cell->adsButton->onClick.AddListener([cell] { cell->OnClickAds(); });

    GameObject* use = ui::Group("UseGroup", o->transform(), false);
    cell->useGroup = use;
    // Each state's caption goes with its button, so the two always agree.
    cell->equipButton =
        CellButton("ButtonEquip", use->transform(), "WEAR", {0.12f, 0.05f}, {0.88f, 0.22f}, Palette::BROOM_BLUE);
    // Anchors above 1 put the label over its button, not inside it. The button spans 0.05 to 0.22
    // of the cell, so 1.1 and 1.95 of its height land at about 0.24 and 0.38, the row the price
    // uses in the buy group.
    ui::Label("Owned", cell->equipButton->transform(), "OWNED", CELL_FONT, {-0.09f, 1.1f}, {1.09f, 1.95f},
              Palette::DIM_TEXT);
    cell->equipButton->onClick.AddListener([cell] { cell->OnClickEquip(); });
    // Takes the same rectangle as the WEAR button, so the two must not be active together.
    cell->removeButton =
        CellButton("ButtonRemove", use->transform(), "TAKE OFF", {0.12f, 0.05f}, {0.88f, 0.22f}, Palette::QUIET_GREY);
    ui::Label("Worn", cell->removeButton->transform(), "WORN", CELL_FONT, {-0.09f, 1.1f}, {1.09f, 1.95f},
              Palette::GO_GREEN);
    cell->removeButton->onClick.AddListener([cell] { cell->OnClickRemove(); });
    return cell;
}

// A list filling its parent: a clipping viewport over a grid of cells.
Transform* List(const char* name, Transform* parent) {
    // The viewport is transparent but still takes touches, so a drag that starts between cells is
    // caught too. The function returns the content, not the viewport; a caller who wants to hide
    // the list must go through the content's parent.
    engine::Image* viewport = ui::Panel(name, parent, vec2(0.0f), vec2(1.0f), glm::vec4(0.0f));
    viewport->raycastTarget = true;
    GameObject* v = viewport->gameObject();
    v->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::Create("Content", v->transform());
    RectTransform* rt = RectTransform::Of(content);
    // Anchored along the viewport's top edge with the pivot there as well, so the width follows
    // the viewport and any added height extends downward, keeping the first row at the top.
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->sizeDelta = vec2(0.0f);
    auto* grid = content->AddComponent<engine::GridLayout>();
    // Two rows need 2 * 420 + 16 = 856 units of height.
    grid->columns = 3;
    grid->cellHeight = CELL_HEIGHT;
    grid->spacing = 16.0f;
    v->AddComponent<engine::ScrollRect>()->content = rt;
    return content->transform();
}

}  // namespace

// The manager's component sits on the holder, outside the object that gets hidden, so closing the
// shop does not deactivate it. The returned pointer is the one also stored in the GameManager.
game::ItemShopManager* ShopView::Build(game::GameManager& manager, Transform* root) {
    GameObject* holder = GameObject::Create("ItemShopManager", root);
    auto* shop = holder->AddComponent<game::ItemShopManager>();
    manager.itemShopManager = shop;
    shop->itemTemplate = MakeCell;
    // The screen's root holds its canvas and its 3D stage, shown together.
    GameObject* shown = GameObject::Create("Shop", holder->transform());
    shown->SetActive(false);
    shop->root = shown;
    engine::Canvas* canvas = ui::OverlayCanvas("ShopCanvas", SORTING_ORDER);
    // OverlayCanvas takes no parent, so the canvas is moved under the hidden object here; left
    // where it was, it would not open and close with the stage.
    canvas->transform()->SetParent(shown->transform(), false);
    GameObject* screen = canvas->gameObject();
    screen->AddComponent<engine::Modal>();
    shop->previewModel = PreviewStage::Build(shown->transform(), screen->transform(), STAGE_LO, STAGE_HI, STAGE_HEIGHT);
    ui::Label("Title", screen->transform(), "SHOP", 90, {0.05f, 0.93f}, {0.95f, 0.985f});
    ui::MoneyLabel(screen->transform(), {0.71f, 0.94f}, {0.97f, 0.98f});

    // Three tabs over three lists; one list shows at a time.
    Transform* lists = ui::Panel("Lists", screen->transform(), {0.02f, 0.1f}, {0.98f, 0.52f}, glm::vec4(0.0f))
                           ->transform();
    // The index ties everything together: names, contents and tabs share this order, and the
    // assignments to contentHats, contentSkins and contentPets below depend on it.
    const std::array<const char*, 3> names = {"HATS", "SKINS", "PETS"};
    std::array<Transform*, 3> contents{};
    std::array<engine::Image*, 3> tabs{};
    for (size_t i = 0; i < 3; ++i) {
        contents[i] = List(names[i], lists);
        // Gives 0.03, 0.35 and 0.67; with a width of 0.3 the tabs stand 0.02 apart and the last
        // ends at 0.97.
        const float x = 0.03f + 0.32f * static_cast<float>(i);
        tabs[i] = ui::TextButton(std::string("Tab") + names[i], screen->transform(), names[i], {x, 0.53f},
                                 {x + 0.3f, 0.585f}, i == 0 ? TAB_ON : TAB_OFF)
                      ->gameObject()
                      ->GetComponent<engine::Image>();
    }
    // A second loop is needed because each listener copies both arrays. Added in the first loop,
    // the HATS listener would have copied null pointers for the two tabs not yet made.
    for (size_t i = 0; i < 3; ++i) {
        // Switches the viewport, not the content, so that a hidden list's touch area goes away
        // with its cells.
        contents[i]->Parent()->gameObject()->SetActive(i == 0);
        tabs[i]->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([contents, tabs, i] {
            for (size_t k = 0; k < 3; ++k) {
                contents[k]->Parent()->gameObject()->SetActive(k == i);
                tabs[k]->color = k == i ? TAB_ON : TAB_OFF;
            }
        });
    }
    shop->contentHats = contents[0];
    shop->contentSkins = contents[1];
    shop->contentPets = contents[2];

    ui::TextButton("ButtonBack", screen->transform(), "BACK", {0.3f, 0.02f}, {0.7f, 0.08f}, Palette::BROOM_BLUE,
                   ButtonIcon::Back)
        ->onClick.AddListener([shop] { shop->OnClickBack(); });

    GameObject* poor = ui::Group("NotEnoughMoney", screen->transform(), false);
    poor->AddComponent<engine::Modal>();
    shop->shopObj = poor;
    // The shade covers the screen and takes the taps that miss the box, so the shop beneath does
    // not react while the popup is up.
    ui::Panel("Shade", poor->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->raycastTarget = true;
    Transform* box = ui::Panel("Box", poor->transform(), {0.12f, 0.4f}, {0.88f, 0.6f}, Palette::PANEL)->transform();
    ui::Label("Text", box, "NOT ENOUGH MONEY", 64, {0.0f, 0.55f}, {1.0f, 0.9f});
    // OK hides the popup alone; the shop stays open behind it.
    ui::TextButton("ButtonOk", box, "OK", {0.3f, 0.1f}, {0.7f, 0.45f}, Palette::GO_GREEN)
        ->onClick.AddListener([poor] { poor->SetActive(false); });
    return shop;
}

}  // namespace content
