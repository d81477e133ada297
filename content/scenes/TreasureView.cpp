/*
 * Builds the key-chest screen, hidden, and hands its parts to the TreasureScreen that runs it. One
 * root holds both halves: a stage with a grid of chests and its own camera, and the canvas with
 * the header, keys, buttons and prize panel. The halves meet in LateUpdate, where FitChests places
 * the camera for the current aspect and PinOver moves a transparent button onto each chest's place
 * on the screen. A chest's id, its button and its entry in listTreasureItem share one index, so
 * they are made in the same turn of one loop.
 */
#include "content/scenes/TreasureView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/Loot.h"
#include "content/textures/ButtonIcons.h"
#include "content/ui/Celebration.h"
#include "content/ui/Diamond.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/MoneyLabel.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hunt/TreasureBox.h"
#include "game/screens/TreasureItem.h"
#include "game/screens/TreasureScreen.h"
#include "game/screens/UIManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using glm::vec3;
using ui::Label;
using ui::Palette;
using ui::Panel;

// Far above the ship and the shop's and the upgrade screen's stages.
constexpr float STAGE_HEIGHT = 700.0f;
// Over the win screens' 3D, under the HUD's canvas, whose popups (the
// rating request) come over the chests.
constexpr float CAMERA_DEPTH = 2.0f;
constexpr int SORTING_ORDER = 9;
constexpr vec2 CHEST_SPACING{1.35f, 1.25f};
// The chests tip their lids toward the camera.
constexpr float CHEST_TILT = -22.0f;
// The grid's half-size with a margin, and the part of the screen's width and
// height it may fill: the captions and buttons keep the rest.
constexpr vec2 GRID_HALF{CHEST_SPACING.x + 0.6f, CHEST_SPACING.y + 0.55f};
constexpr vec2 GRID_SHARE{0.92f, 0.52f};
// The grid's middle, as a fraction of the screen's height.
constexpr float GRID_MIDDLE = 0.47f;
constexpr float FIELD_OF_VIEW = 40.0f;

// Backs the camera off until the whole grid fits its share of the screen,
// whatever the screen's shape.
class FitChests : public engine::Component {
public:
    engine::Ref<engine::Camera> eye;

    void LateUpdate() override {
        if (!eye) return;
        const float t = std::tan(glm::radians(eye->fieldOfView * 0.5f));
        // Half the visible height at distance d is d * t, and half the width is that times the
        // aspect. Each term is thus the distance at which the grid just fills its share on one
        // axis, and the larger satisfies both. At an aspect of 9:16 the width asks for about 10.35
        // and the height for 9.51, so the width decides; above about 0.61 the height does.
        const float d = std::max(GRID_HALF.y / (GRID_SHARE.y * t), GRID_HALF.x / (GRID_SHARE.x * t * eye->aspect()));
        // Lifts the camera instead of lowering the grid. With GRID_MIDDLE at 0.47 the lift is 0.06
        // of the visible half-height, which drops the stage's origin from 0.5 to 0.47 of the
        // screen's height.
        eye->transform()->SetLocalPosition({0.0f, (1.0f - 2.0f * GRID_MIDDLE) * d * t, -d});
    }
};

// Keeps a widget over a point of the chests' stage.
class PinOver : public engine::Component {
public:
    engine::Ref<engine::Camera> eye;
    engine::Ref<Transform> target;
    vec3 offset{0.0f};

    void LateUpdate() override {
        // With the camera or the target gone, the widget keeps its last place.
        if (!eye || !target) return;
        const vec3 seen = eye->WorldToScreenPoint(target->Position() + offset);
        engine::RectTransform::Of(gameObject())->SetScreenPosition(vec2(seen));
    }
};

// Returns the camera and gives the chests' parent back through grid. Both are children of the
// stage, so the local position FitChests sets is measured from the stage's origin. FitChests
// itself sits on the stage and does nothing until its eye is set.
engine::Camera* BuildStage(Transform* root, GameObject** grid) {
    GameObject* stage = GameObject::Create("ChestStage", root);
    stage->transform()->SetPosition({0.0f, STAGE_HEIGHT, 0.0f});
    *grid = GameObject::Create("Chests", stage->transform());
    GameObject* eyeObject = GameObject::Create("ChestCamera", stage->transform());
    auto* eye = eyeObject->AddComponent<engine::Camera>();
    eye->depth = CAMERA_DEPTH;
    eye->clearFlags = engine::CameraClearFlags::SolidColor;
    eye->backgroundColor = Palette::LOADING_SKY;
    eye->fieldOfView = FIELD_OF_VIEW;
    eye->nearClipPlane = 0.1f;
    // The distance FitChests picks has to stay below this or the chests are clipped; at a narrow
    // aspect of 0.45 it is about 12.9.
    eye->farClipPlane = 40.0f;
    stage->AddComponent<FitChests>()->eye = eye;
    return eye;
}

// What a chest held, over it: the amount with the money's gem, or the prize.
game::TreasureItem* BuildReveal(Transform* parent) {
    engine::Image* back = Panel("TreasureItem", parent, vec2(0.5f), vec2(0.5f), Palette::PANEL);
    // Anchors that meet in one point give the panel no size of its own, so sizeDelta sets it, in
    // canvas units around that point.
    back->rectTransform()->sizeDelta = {250.0f, 130.0f};
    auto* item = back->gameObject()->AddComponent<game::TreasureItem>();
    GameObject* money = ui::Group("IconMoney", back->transform(), true);
    ui::Diamond("Gem", money->transform(), {0.22f, 0.5f}, 70.0f);
    item->iconMoney = money;
    // The text is a child of the card, not of the IconMoney group, so switching the group off
    // hides the gem and leaves the amount showing.
    item->moneyText = Label("MoneyText", back->transform(), "0", 64, {0.38f, 0.0f}, {0.98f, 1.0f}, Palette::KEY_GOLD);
    engine::Image* prize = Panel("IconItem", back->transform(), vec2(0.5f), vec2(0.5f), glm::vec4(1.0f));
    prize->rectTransform()->sizeDelta = vec2(120.0f);
    prize->gameObject()->SetActive(false);
    item->iconItem = prize;
    back->gameObject()->SetActive(false);
    return item;
}

void BuildChests(game::TreasureScreen& screen, Transform* grid, Transform* canvas, engine::Camera* eye) {
    for (int i = 0; i < TreasureView::COLUMNS * TreasureView::ROWS; ++i) {
        const int column = i % TreasureView::COLUMNS;
        const int row = i / TreasureView::COLUMNS;
        const Loot::Chest chest = Loot::BuildChest(grid);
        chest.root->name = "Chest" + std::to_string(i);
        // Columns run left to right and rows downward, so chest 5, in column 2 and row 1, lands at
        // (1.35, -0.3). The 1 in both terms is the middle index of three; another COLUMNS or ROWS
        // needs another middle.
        chest.root->transform()->SetLocalPosition({CHEST_SPACING.x * static_cast<float>(column - 1),
                                                   CHEST_SPACING.y * static_cast<float>(1 - row) - 0.3f, 0.0f});
        chest.root->transform()->SetLocalEulerAngles({CHEST_TILT, 0.0f, 0.0f});
        auto* box = chest.root->AddComponent<game::TreasureBox>();
        box->mAnim = chest.anim;
        box->mCam = eye;
        // The box takes a mask rather than a layer number, with just the layer this chest was
        // built on.
        box->layer = engine::LayerMask::Bit(chest.root->layer);
        box->id = i;
        box->effectOpen = chest.effectOpen;

        // Taps reach the chest through its ray; keys and a gamepad reach it
        // through this button, which the pointer passes through.
        engine::Image* face = Panel("ButtonChest" + std::to_string(i), canvas, vec2(0.5f), vec2(0.5f), glm::vec4(0.0f));
        face->rectTransform()->sizeDelta = {260.0f, 200.0f};
        auto* pin = face->gameObject()->AddComponent<PinOver>();
        pin->eye = eye;
        pin->target = chest.root->transform();
        pin->offset = {0.0f, 0.3f, 0.0f};
        face->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([box] { box->OnClickChest(); });
        // One push per turn keeps the reveal's position in the list equal to the box's id. As a
        // child of the pinned face it follows the chest without a pin of its own, and it can show
        // only while that face is active.
        screen.listTreasureItem.push_back(BuildReveal(face->transform()));
    }
}

void BuildKeys(game::TreasureScreen& screen, Transform* canvas) {
    engine::Image* panel = ui::Card("PanelKey", canvas, {0.2f, 0.1f}, {0.8f, 0.17f}, Palette::SHADE);
    screen.panelKey = panel->gameObject();
    ui::CentreWidth(panel->rectTransform(), 760.0f);
    Label("Caption", panel->transform(), "TAP A CHEST", 44, {0.02f, 0.0f}, {0.56f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // Slots are 0.11 wide and start 0.135 apart, so the last runs from 0.85 to 0.96 of the
        // panel; the first starts at 0.58, just past the caption's end at 0.56.
        const float x = 0.58f + 0.135f * static_cast<float>(i);
        Panel("KeySlot" + std::to_string(i), panel->transform(), {x, 0.15f}, {x + 0.11f, 0.85f}, Palette::SHADE);
        engine::Image* key = ui::Icon("Key" + std::to_string(i), panel->transform(), {x + 0.01f, 0.2f},
                                      {x + 0.1f, 0.8f}, ButtonIcons::Get(ButtonIcon::Key), Palette::KEY_GOLD);
        key->preserveAspect = true;
        // keysActive and effectKeys each get one entry per turn, so the same index means the same
        // slot in both.
        screen.keysActive.push_back(key->gameObject());
        // The slot of a key just spent.
        engine::Image* spent = Panel("Spent" + std::to_string(i), panel->transform(), {x + 0.03f, 0.45f},
                                     {x + 0.08f, 0.55f}, Palette::DIM_TEXT);
        spent->gameObject()->SetActive(false);
        screen.effectKeys.push_back(spent->gameObject());
    }
}

void BuildButtons(game::TreasureScreen& screen, Transform* canvas) {
    // Narrows a button about its middle, hides it and passes it on, so that the call can sit
    // inside the assignment. All three buttons start hidden.
    auto boxed = [](engine::Button* button, float width) {
        ui::CentreWidth(button->gameObject()->GetComponent<engine::RectTransform>(), width);
        button->gameObject()->SetActive(false);
        return button;
    };
    screen.buttonReward = boxed(ui::TextButton("ButtonChestVideo", canvas, "WATCH AD: +3 KEYS", {0.1f, 0.11f},
                                               {0.9f, 0.17f}, Palette::VIDEO_PURPLE),
                                840.0f);
    // The capture refers to the TreasureScreen object, not to this function's parameter, so it
    // stays valid after the return for as long as the screen exists.
    screen.buttonReward->onClick.AddListener([&screen] { screen.OnClickReward(); });
    screen.nextButton = boxed(ui::TextButton("ButtonChestNext", canvas, "NO THANKS", {0.25f, 0.04f},
                                             {0.75f, 0.095f}, Palette::QUIET_GREY),
                              560.0f);
    screen.nextButton->onClick.AddListener([&screen] { screen.OnClose(); });
    // Its band, 0.08 to 0.15 of the height, overlaps both buttons above, so it can't be shown
    // cleanly beside them. It ends in the same OnClose as NO THANKS.
    screen.closeButton =
        boxed(ui::TextButton("ButtonChestClose", canvas, "CONTINUE", {0.2f, 0.08f}, {0.8f, 0.15f}, Palette::GO_GREEN),
              700.0f);
    screen.closeButton->onClick.AddListener([&screen] { screen.OnClose(); });
}

void BuildHeader(game::TreasureScreen& screen, Transform* canvas) {
    Label("Title", canvas, "KEY CHESTS", 96, {0.05f, 0.85f}, {0.95f, 0.93f}, Palette::KEY_GOLD);
    // The prize on a card of its own and the player's money apart, top right
    // as on every screen, so the number is never read as the prize's.
    Transform* bar = ui::Card("Header", canvas, {0.2f, 0.77f}, {0.8f, 0.84f}, Palette::SHADE)->transform();
    Label("TopPrize", bar, "TOP PRIZE", 44, {0.04f, 0.0f}, {0.64f, 1.0f}, Palette::DIM_TEXT);
    engine::Image* prize = Panel("TopPrizeImage", bar, {0.8f, 0.5f}, {0.8f, 0.5f}, glm::vec4(1.0f));
    prize->rectTransform()->sizeDelta = vec2(110.0f);
    screen.topPrizeImage = prize;
    ui::MoneyLabel(canvas, {0.7f, 0.945f}, {0.97f, 0.985f});
}

// The panel has a single button, which leads to OnUseIt, and no cancel button is named on its
// Modal. Closing the panel is therefore up to the screen.
void BuildGacha(game::TreasureScreen& screen, Transform* canvas) {
    GameObject* gacha = ui::Group("Gacha", canvas, false);
    gacha->AddComponent<engine::Modal>();
    screen.gacha = gacha;
    Panel("Shade", gacha->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->raycastTarget = true;
    engine::Image* box = ui::Card("Box", gacha->transform(), {0.0f, 0.3f}, {1.0f, 0.8f}, Palette::PANEL);
    ui::CentreWidth(box->rectTransform(), 960.0f);
    Label("Title", box->transform(), "TOP PRIZE!", 96, {0.0f, 0.82f}, {1.0f, 0.96f}, Palette::KEY_GOLD);
    ui::Rays(box->transform(), {0.5f, 0.5f}, 900.0f);
    engine::Image* icon = Panel("TopPrizeImageGacha", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, glm::vec4(1.0f));
    icon->rectTransform()->sizeDelta = vec2(340.0f);
    screen.topPrizeImageGacha = icon;
    ui::TextButton("ButtonUseIt", box->transform(), "USE IT", {0.2f, 0.05f}, {0.8f, 0.17f}, Palette::GO_GREEN)
        ->onClick.AddListener([&screen] { screen.OnUseIt(); });
}

}  // namespace

game::TreasureScreen* TreasureView::Build(game::UIManager& ui) {
    // The screen's root holds its stage and its canvas, shown together.
    engine::Canvas* canvas = ui::OverlayCanvas("TreasureScreen", SORTING_ORDER);
    GameObject* root = canvas->gameObject();
    // Switched off before the component and the children are added, so nothing shows half built.
    root->SetActive(false);
    auto* screen = root->AddComponent<game::TreasureScreen>();
    ui.treasureScreen = screen;

    GameObject* grid = nullptr;
    engine::Camera* eye = BuildStage(root->transform(), &grid);
    screen->mCam = eye;
    // The stage has to exist by now: the chests need the grid as their parent, and the camera for
    // their boxes and pins.
    BuildChests(*screen, grid->transform(), root->transform(), eye);
    BuildHeader(*screen, root->transform());
    BuildKeys(*screen, root->transform());
    BuildButtons(*screen, root->transform());
    screen->confetiMoney = ui::Confetti("ConfetiMoney", root->transform());
    // Comes after the header, the keys and the chests' buttons, since its shade has to lie over
    // them.
    BuildGacha(*screen, root->transform());
    return screen;
}

}  // namespace content
