/*
 * Builds the lucky wheel's screen and links its widgets to a LuckySpin component, which receives
 * the SPIN and BACK taps. Build lays out the screen from top to bottom, calling Wheel for the disc
 * and its prizes and ItemPanel for the popup of a won item. Colours, prizes and captions are all
 * derived from LuckySpin::SEGMENTS, so the picture follows the order of the outcomes in the game
 * code. What has to change later, such as the wheel's transform, the labels and the item icon, is
 * stored in the component.
 */
#include "content/scenes/SpinView.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "content/textures/DiscTexture.h"
#include "content/textures/WheelTexture.h"
#include "content/ui/ChangeBump.h"
#include "content/ui/Diamond.h"
#include "content/ui/FlyingDiamonds.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/LuckySpin.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using game::LuckySpin;
using game::TypeSpin;
using glm::vec2;
using ui::Label;
using ui::Palette;
using ui::Panel;

constexpr vec2 WHEEL_CENTRE{0.5f, 0.53f};
constexpr vec2 MONEY_LO{0.0f, 0.83f};
constexpr vec2 MONEY_HI{1.0f, 0.88f};
constexpr vec2 MONEY_GEM{0.18f, 0.5f};
constexpr float SEGMENT_RADIUS = 0.62f;  // of the wheel's radius: where a segment's prize sits
constexpr float POINTER_SIZE = 96.0f;
constexpr int WHEEL_PIXELS = 512;
constexpr float CANVAS_HEIGHT = 1920.0f;  // the overlay canvas's layout height

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// new kind; until it gets a case, it falls through to grey.
glm::vec4 Colour(TypeSpin type) {
    switch (type) {
        case TypeSpin::Skin: return Palette::PINK;
        case TypeSpin::SmallMoney: return Palette::BLUE;
        case TypeSpin::Hat: return Palette::PURPLE;
        case TypeSpin::MediumMoney: return Palette::VENT_TEAL;
        case TypeSpin::Pet: return Palette::ORANGE;
        case TypeSpin::TinyMoney: return Palette::GREEN;
        case TypeSpin::BigMoney: return Palette::RED;
    }
    return Palette::GREY;
}

// An item outcome's picture: the first item of its kind, when the game has one.
std::shared_ptr<engine::Sprite> Picture(TypeSpin type) {
    // Null is a normal result here: without a GameManager, with an empty list, or for a money
    // outcome. The empty check must come before front(), which is undefined on an empty container.
    game::GameManager* gm = game::GameManager::Instance;
    if (!gm) return nullptr;
    auto first = [gm](const game::ListItemData& list, game::TypeItem kind) {
        return list.data.empty() ? nullptr : gm->GetSprite(list.data.front()->name, kind);
    };
    switch (type) {
        case TypeSpin::Hat: return first(gm->listHat, game::TypeItem::Hat);
        case TypeSpin::Skin: return first(gm->listSkin, game::TypeItem::Skin);
        case TypeSpin::Pet: return first(gm->listPet, game::TypeItem::Pet);
        default: return nullptr;
    }
}

// Kinds other than the three items give an empty string, not null, so the result can go straight
// into a label.
const char* Caption(TypeSpin type) {
    switch (type) {
        case TypeSpin::Hat: return "HAT";
        case TypeSpin::Skin: return "SKIN";
        case TypeSpin::Pet: return "PET";
        default: return "";
    }
}

// A segment's prize, upright when its segment is under the pointer.
void Prize(Transform* wheel, int index) {
    const TypeSpin type = LuckySpin::SEGMENTS[static_cast<size_t>(index)];
    // Angle of the segment's middle, clockwise from the top. With seven segments, index 0 gives
    // 0.5 * 360 / 7, about 25.7 degrees, which is 64.3 in the anticlockwise-from-the-right measure
    // that cos and sin expect.
    const float clockwise = (static_cast<float>(index) + 0.5f) * 360.0f / LuckySpin::TOTAL_SEGMENTS;
    const float angle = glm::radians(90.0f - clockwise);
    GameObject* prize = GameObject::Create("Segment" + std::to_string(index), wheel);
    engine::RectTransform* rect = ui::Place(prize, vec2(0.5f), vec2(0.5f));
    rect->sizeDelta = vec2(220.0f);
    // The distance from the hub is 440 * 0.62 = 272.8 units, so segment 0 sits at about (118, 246)
    // from the wheel's centre.
    rect->SetAnchoredPosition(SpinView::WHEEL_SIZE * 0.5f * SEGMENT_RADIUS * vec2(std::cos(angle), std::sin(angle)));
    // Tilted by the segment's own angle, so that turning the wheel by the same angle the other way
    // cancels it.
    prize->transform()->SetLocalEulerAngles({0.0f, 0.0f, -clockwise});

    Transform* t = prize->transform();
    // A money prize is complete with its gem and amount; the early return keeps the icon and
    // caption below for items.
    if (const int32_t money = LuckySpin::MoneyOf(type); money > 0) {
        ui::Diamond("Gem", t, {0.5f, 0.7f}, 80.0f);
        Label("Amount", t, std::to_string(money), 60, {0.0f, 0.05f}, {1.0f, 0.45f});
        return;
    }
    // Without a picture no icon object is made, since an image with no sprite would be left as a
    // white square; the caption still names the prize.
    if (auto picture = Picture(type)) {
        engine::Image* icon = Panel("Icon", t, {0.5f, 0.7f}, {0.5f, 0.7f}, glm::vec4(1.0f));
        icon->rectTransform()->sizeDelta = vec2(120.0f);
        icon->sprite = std::move(picture);
    }
    Label("Caption", t, Caption(type), 52, {0.0f, 0.05f}, {1.0f, 0.45f});
}

// The prizes are children of the wheel and turn with it through spinTransform. The hub and the
// pointer are children of the screen, so they stay still.
Transform* Wheel(LuckySpin& spin, Transform* parent) {
    std::array<glm::vec4, LuckySpin::TOTAL_SEGMENTS> colours{};
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = Colour(LuckySpin::SEGMENTS[i]);
    // Being static, the texture is made on the first call and shared by later screens. The outer
    // lambda may refer to the local colours because it runs at once; the inner one must copy them,
    // as it can be called after this function has returned.
    static const auto picture = [&colours] {
        auto wheel = WheelTexture::Build(WHEEL_PIXELS, colours);
        // Built with every level's menu, shown only when the spin is.
        wheel->PaintWhenDrawn([colours] { return WheelTexture::Build(WHEEL_PIXELS, colours); });
        return wheel;
    }();
    engine::Image* wheel = ui::Icon("Wheel", parent, WHEEL_CENTRE, WHEEL_CENTRE, picture);
    wheel->rectTransform()->sizeDelta = vec2(SpinView::WHEEL_SIZE);
    for (int i = 0; i < LuckySpin::TOTAL_SEGMENTS; ++i) Prize(wheel->transform(), i);
    spin.spinTransform = wheel->transform();

    static const auto disc = DiscTexture::Build(128);
    ui::Icon("Hub", parent, WHEEL_CENTRE, WHEEL_CENTRE, disc, Palette::KEY_GOLD)->rectTransform()->sizeDelta =
        vec2(150.0f);
    // The pointer: a square on its corner over the top of the rim, its lower
    // corner dipping into the segment that wins.
    const vec2 top{0.0f, SpinView::WHEEL_SIZE * 0.5f + POINTER_SIZE * 0.1f};
    // The larger white square comes first and the red one covers its middle: 120 against 96 units
    // leaves a rim of 12 on each side.
    for (const auto& [name, size, colour] : {std::tuple{"PointerRim", POINTER_SIZE * 1.25f, Palette::WHITE},
                                             std::tuple{"Pointer", POINTER_SIZE, Palette::KILL_RED}}) {
        engine::Image* pointer = Panel(name, parent, WHEEL_CENTRE, WHEEL_CENTRE, colour);
        pointer->rectTransform()->sizeDelta = vec2(size);
        // The centre is 449.6 units above the wheel's. Turned by 45 degrees, the red square
        // reaches half its diagonal down, about 67.9, so its tip is at 381.7, some 58 units inside
        // the rim at 440.
        pointer->rectTransform()->SetAnchoredPosition(top);
        pointer->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    }
    return wheel->transform();
}

// The icon and the text start blank and are handed to the LuckySpin, which has to fill them before
// the panel is shown.
GameObject* ItemPanel(LuckySpin& spin, Transform* parent) {
    GameObject* panel = ui::Group("PanelItem", parent, false);
    panel->AddComponent<engine::Modal>();
    Panel("Shade", panel->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE)->raycastTarget = true;
    engine::Image* box = ui::Card("Box", panel->transform(), {0.0f, 0.33f}, {1.0f, 0.7f}, Palette::PANEL);
    ui::CentreWidth(box->rectTransform(), 860.0f);
    Transform* t = box->transform();
    Label("Title", t, "YOU WON!", 96, {0.0f, 0.8f}, {1.0f, 0.96f}, Palette::KEY_GOLD);
    // Both anchors are the same point, so the size comes from sizeDelta alone and stays square
    // whatever the box measures.
    engine::Image* icon = Panel("IconItem", t, {0.5f, 0.53f}, {0.5f, 0.53f}, glm::vec4(1.0f));
    icon->rectTransform()->sizeDelta = vec2(300.0f);
    spin.iconItem = icon;
    spin.txtItem = Label("TxtItem", t, "", 56, {0.0f, 0.22f}, {1.0f, 0.32f});
    // Closes just this panel, leaving the wheel's screen open.
    ui::TextButton("ButtonOk", t, "OK", {0.3f, 0.05f}, {0.7f, 0.18f}, Palette::GO_GREEN)
        ->onClick.AddListener([panel] { panel->SetActive(false); });
    return panel;
}

}  // namespace

// The LuckySpin sits on the canvas and the visible part in a hidden child, so hiding the screen
// through root does not deactivate the component itself.
LuckySpin* SpinView::Build() {
    engine::Canvas* canvas = ui::OverlayCanvas("LuckySpin", SORTING_ORDER);
    auto* spin = canvas->gameObject()->AddComponent<LuckySpin>();
    GameObject* shown = ui::Group("Spin", canvas->transform(), false);
    shown->AddComponent<engine::Modal>();
    spin->root = shown;
    Transform* t = shown->transform();
    // Covers the whole screen and takes touches, so that taps beside the buttons do not reach what
    // lies below.
    Panel("Backdrop", t, vec2(0.0f), vec2(1.0f), Palette::LOADING_SKY)->raycastTarget = true;
    Label("Title", t, "LUCKY SPIN", 100, {0.0f, 0.9f}, {1.0f, 0.97f}, Palette::KEY_GOLD);

    engine::Image* money = Panel("Money", t, MONEY_LO, MONEY_HI, Palette::SHADE);
    // The anchors set just the vertical band; the width is fixed in canvas units, so it does not
    // stretch with the screen.
    ui::CentreWidth(money->rectTransform(), 520.0f);
    ui::Diamond("Gem", money->transform(), MONEY_GEM, 70.0f);
    spin->curentMoney = Label("CurentMoney", money->transform(), "0", 64, {0.32f, 0.0f}, {0.95f, 1.0f});
    spin->curentMoney->gameObject()->AddComponent<content::ui::ChangeBump>();

    Wheel(*spin, t);

    engine::Button* button = ui::TextButton("ButtonSpin", t, "SPIN", {0.0f, 0.17f}, {1.0f, 0.24f}, Palette::GO_GREEN,
                                           ButtonIcon::Spin);
    ui::CentreWidth(engine::RectTransform::Of(button->gameObject()), 520.0f);
    button->onClick.AddListener([spin] { spin->OnClickSpin(); });
    spin->buttonSpin = button;
    spin->txtNextSpin = Label("TxtNextSpin", t, "", 44, {0.0f, 0.125f}, {1.0f, 0.16f}, Palette::DIM_TEXT);
    engine::Button* back = ui::TextButton("ButtonBack", t, "BACK", {0.0f, 0.03f}, {1.0f, 0.09f}, Palette::BROOM_BLUE,
                                           ButtonIcon::Back);
    ui::CentreWidth(engine::RectTransform::Of(back->gameObject()), 420.0f);
    back->onClick.AddListener([spin] { spin->OnClickClose(); });

    // The diamonds rise from the wheel to the money.
    const float wheelBelowMoney = (WHEEL_CENTRE.y - (MONEY_LO.y + MONEY_HI.y) * 0.5f) * CANVAS_HEIGHT;
    // The offset is (0.53 - 0.855) * 1920 = -624 units, negative because the wheel's centre lies
    // below the middle of the money bar.
    spin->effectDiamon = ui::FlyingDiamonds(money->transform(), MONEY_GEM, wheelBelowMoney, 250.0f);
    // Added last so that it lies over the wheel and the buttons.
    spin->panelItem = ItemPanel(*spin, t);
    return spin;
}

}  // namespace content
