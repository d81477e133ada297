/*
 * Builds the hunt's interface from two kinds of canvas: screen overlays for the HUD, the joystick
 * and the edge markers, and small world-space canvases hung from an anchor on a figure, body,
 * switch or vent. Each builder creates the objects, attaches the game components that work them,
 * fills in their pointers and hands back what the owner must show or update. Much of it starts
 * hidden. The world-space buttons are found by a cast, not by UI events, so each needs a tag, a
 * trigger box on BUTTON_LAYER and a component whose mask includes that layer.
 */
#include "content/scenes/HuntHud.h"

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/HudMenu.h"
#include "content/scenes/WinScreens.h"

#include "content/models/CrewFigure.h"
#include "content/textures/DiscTexture.h"
#include "content/textures/ButtonIcons.h"
#include "content/ui/Bar.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/SlideIn.h"
#include "content/ui/TextButton.h"
#include "content/ui/TutorialHand.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneFade.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/SafeAreaCanvas.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonDoor.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/ClearOfPlayer.h"
#include "game/hunt/EdgeMarker.h"
#include "game/hunt/OverlayFade.h"
#include "game/hunt/Vent.h"
#include "game/screens/CanvasControl.h"
#include "game/screens/GhostPopup.h"
#include "game/screens/HintText.h"
#include "game/screens/StartGameButton.h"
#include "game/screens/TurnOffLightPopup.h"
#include "game/screens/UIManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using glm::vec2;
using ui::Bar;
using ui::Group;
using ui::Icon;
using ui::Label;
using ui::OverlayCanvas;
using ui::Palette;
using ui::Panel;
using ui::TextButton;

// World-space canvases are laid out in hundredths of a unit.
constexpr float WORLD_UNITS = 0.01f;
// In canvas units: 100 * 0.01 makes the button's canvas one world unit wide. ClearOfPlayer gets
// its size from the same constant, so the two change together.
constexpr float KILL_BUTTON_SIZE = 100.0f;
// A hat stands up to this far over a figure's head.
constexpr float HAT_ROOM = 0.35f;

// Markers keep inside the screen's edge and under the HUD's top bar.
constexpr vec2 MARKERS_LOW{0.07f, 0.05f};
// Fractions of the screen from its lower left corner. The top bar's lowest panels begin at 0.89,
// so 0.86 leaves a small gap; move this if the bar moves.
constexpr vec2 MARKERS_HIGH{0.93f, 0.86f};

// A world-space canvas over a figure, `size` hundredths of a unit wide and tall.
engine::Canvas* WorldCanvas(const std::string& name, Transform* parent, const glm::vec3& at, vec2 size) {
    // The position is in the parent's own units while the size is in hundredths, so a size of {84,
    // 14} at a parent scale of one is 0.84 by 0.14 units.
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale(glm::vec3(WORLD_UNITS));
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    RectTransform::Of(object)->sizeDelta = size;
    return canvas;
}

// What a tap casts against: a thin box over the button's face.
void Tappable(GameObject* button, std::string_view tag, vec2 size) {
    // The layer lets the cast's mask find the box, and the tag tells which kind of button was hit.
    button->tag = std::string(tag);
    button->layer = HuntHud::BUTTON_LAYER;
    auto* box = button->AddComponent<engine::BoxCollider>();
    // A trigger does not block, so figures can walk through a button hanging in the world.
    box->isTrigger = true;
    // The box is scaled with its canvas: a size of 90 becomes 0.9 units, and the depth of 10
    // becomes 0.1.
    box->size = glm::vec3(size, 10.0f);
    engine::Physics::Prepare(*box);  // most buttons start hidden
}

// A one-time note of what a level unlocks, hidden until its level shows it;
// OK puts it away. `bottom` is where its box starts up the screen: notes
// that can come together (a first level from 50 on is also the first from
// 30 on when levels were skipped) sit apart.
GameObject* Notice(const std::string& name, Transform* root, const std::string& text, float bottom = 0.4f) {
    GameObject* notice = Group(name, root, false);
    auto* modal = notice->AddComponent<engine::Modal>();
    // The box takes a fifth of the screen's height: the default runs from 0.4 to 0.6, and the
    // lights note placed at 0.6 starts where that ends.
    engine::Image* card = ui::Card("Box", notice->transform(), {0.1f, bottom}, {0.9f, bottom + 0.2f}, Palette::PANEL);
    ui::CentreWidth(card->rectTransform(), ui::LAYOUT_WIDTH * 0.8f);
    Transform* box = card->transform();
    Label("Text", box, text, 44, {0.05f, 0.45f}, {0.95f, 0.9f});
    engine::Button* ok = TextButton("ButtonOk", box, "OK", {0.35f, 0.1f}, {0.65f, 0.38f}, Palette::BROOM_BLUE);
    // Capturing the bare pointer holds because the button is a descendant of the notice and goes
    // when it goes.
    ok->onClick.AddListener([notice] { notice->SetActive(false); });
    // Backing out of the modal uses the same button as a tap on OK, so both ways of closing run
    // the same listener.
    modal->cancel = ok;
    return notice;
}

}  // namespace

// ---- the HUD ----

game::UIManager* HuntHud::BuildScreen(int level) {
    engine::Canvas* canvas = OverlayCanvas("UIManager", 10);
    auto* ui = canvas->gameObject()->AddComponent<game::UIManager>();
    // What covers the world goes over the whole screen; the rest keeps clear
    // of a notch and a home indicator.
    // LightElec is the rules' switch, cut on and off; the dark itself eases after it.
    GameObject* lightElec = Group("LightElec", canvas->transform(), false);
    // An empty group with nothing to draw: only its active state matters, and the fade below reads
    // it through follow.
    ui->lightElec = lightElec;
    // Made before SafeArea, so as the earlier sibling it darkens the world but lies under the
    // HUD's texts and buttons.
    engine::Image* dark = Panel("LightFade", canvas->transform(), vec2(0.0f), vec2(1.0f), Palette::LIGHTS_OUT);
    auto* fade = dark->gameObject()->AddComponent<game::OverlayFade>();
    fade->follow = lightElec;
    fade->graphic = dark;
    GameObject* safe = Group("SafeArea", canvas->transform(), true);
    safe->AddComponent<game::SafeAreaCanvas>();
    Transform* root = safe->transform();

    ui->txtLevel = Label("TxtLevel", root, "LEVEL", 60, {0.3f, 0.945f}, {0.7f, 0.985f});
    // The slide waits until the scene's fade has run; without the delay it would play behind the
    // fade and be missed.
    ui->txtLevel->gameObject()->AddComponent<content::ui::SlideIn>()->delay = engine::SceneFade::SECONDS;

    // Hidden while the start screen is up; the UIManager gets the pointer below to switch it on.
    // Whatever is parented here appears with it.
    GameObject* inGame = Group("InGameUI", root, false);
    // A wide window keeps the layout's portrait column in its middle, so bars
    // and buttons keep their shape instead of stretching across it.
    ui::CentreWidth(RectTransform::Of(inGame), ui::LAYOUT_WIDTH);
    ui->inGameUI = inGame;
    Panel("CrewBack", inGame->transform(), {0.03f, 0.89f}, {0.25f, 0.935f}, Palette::SHADE);
    Label("CrewCaption", inGame->transform(), "CREW", 34, {0.03f, 0.89f}, {0.15f, 0.935f});
    ui->txtNumVremate = Label("TxtNumCrewmate", inGame->transform(), "00", 56, {0.15f, 0.89f}, {0.25f, 0.935f});
    Label("TaskCaption", inGame->transform(), "TASKS", 34, {0.26f, 0.895f}, {0.4f, 0.93f});
    ui->taskProcess = Bar("TaskProcess", inGame->transform(), {0.4f, 0.9f}, {0.77f, 0.925f}, Palette::PROGRESS_GREEN);
    for (int i = 0; i < game::Constant::MAX_KEY; ++i) {
        // Slots step by 0.06 and are 0.045 wide: slot 0 starts at 0.8 and slot 2 ends at 0.965. A
        // fourth would end at 1.025, past the column, so a larger MAX_KEY needs a tighter layout.
        const float x = 0.8f + 0.06f * static_cast<float>(i);
        Panel("KeySlot" + std::to_string(i), inGame->transform(), {x, 0.895f}, {x + 0.045f, 0.93f}, Palette::SHADE);
        engine::Image* key = Icon("Key" + std::to_string(i), inGame->transform(), {x + 0.003f, 0.897f},
                                  {x + 0.042f, 0.928f}, ButtonIcons::Get(ButtonIcon::Key), Palette::KEY_GOLD);
        key->preserveAspect = true;
        // Only the key is hidden; its shaded slot stays visible to show that a key is still to be
        // found.
        key->gameObject()->SetActive(false);
        // Pushed from left to right, so index i in keysActive is the key in slot i.
        ui->keysActive.push_back(key->gameObject());
    }

    engine::Text* goal = Label("GameStartText", root, "KILL THEM ALL - UNSEEN", 52, {0.1f, 0.83f}, {0.9f, 0.87f});
    goal->gameObject()->AddComponent<content::ui::SlideIn>();
    goal->gameObject()->SetActive(false);
    ui->gameStartText = goal->gameObject();
    // Only the first level builds the hint and the hand. On other levels textTut is left as the
    // UIManager made it, so code that reads it must not count on a hint being there.
    if (level == 1) {
        // On a dark band: the lightest floors would swallow white text.
        engine::Image* tut = Panel("TextTut", root, {0.04f, 0.18f}, {0.96f, 0.25f}, Palette::SHADE);
        Label("Text", tut->transform(), "DRAG TO WALK - TAP KILL OVER A CREWMATE", 36, vec2(0.0f), vec2(1.0f));
        tut->gameObject()->AddComponent<game::HintText>();
        tut->gameObject()->SetActive(false);
        ui->textTut = tut->gameObject();
        // Parented to the in-game group rather than the root, so the hand stays hidden until that
        // group is shown.
        content::ui::TutorialHand(inGame->transform());
    }

    GameObject* start = Group("StartScreen", root, true);
    ui::CentreWidth(RectTransform::Of(start), ui::LAYOUT_WIDTH);
    engine::Button* play = TextButton("ButtonStart", start->transform(), "TAP TO PLAY", {0.2f, 0.1f},
                                      {0.8f, 0.16f}, Palette::GO_GREEN, ButtonIcon::Next);
    auto* starter = play->gameObject()->AddComponent<game::StartGameButton>();
    // The start screen is switched off before OnClick runs. The button sits inside that screen, so
    // its own object is already inactive in the hierarchy when the handler starts the game.
    play->onClick.AddListener([starter, start] {
        start->SetActive(false);
        starter->OnClick();
    });
    // The menu hangs from the start screen, so hiding that one group puts all of it away.
    HudMenu::Build(start->transform());

    ui->popUpBroomSkill = Notice("PopUpBroomSkill", root, "NEW: TAP THE BROOM OVER A BODY TO SWEEP IT AWAY");
    // The component sits on the safe area, which is active from the start. On the notice itself,
    // which begins hidden, it would not run and could never show it.
    root->gameObject()->AddComponent<game::GhostPopup>()->popupUnlock =
        Notice("PopUpGhost", root, "NEW: A KILLED CREWMATE'S GHOST KEEPS DOING ITS TASKS", 0.36f);
    // The cast to int keeps the sentence readable, since to_string on a floating value prints six
    // decimals: 7.0 would read as 7.000000. A fraction is cut off, so 7.5 reads as 7.
    root->gameObject()->AddComponent<game::TurnOffLightPopup>()->popupUnlock =
        Notice("PopUpLightOff", root,
               "NEW: TAP THE LIGHTS SWITCH - FOR " + std::to_string(static_cast<int>(game::Constant::TIME_OFF_ELECTRIC)) +
                   " SECONDS THE CREW SEES ALMOST NOTHING",
               0.6f);

    // Built last, so its screens lie over the HUD, the start menu and the notices as later
    // siblings.
    WinScreens::Build(*ui, root);
    return ui;
}

HuntHud::Controls HuntHud::BuildControls() {
    // Sorted under the HUD's 10, so a HUD button that overlaps the touch area takes the touch
    // before the stick does.
    engine::Canvas* canvas = OverlayCanvas("CanvasControl", 5);
    auto* control = canvas->gameObject()->AddComponent<game::CanvasControl>();
    GameObject* area = Group("Joystick", canvas->transform(), true);
    auto* joystick = area->AddComponent<engine::Joystick>();
    // In the same layout units as the ring and knob below. With the knob's centre pushed out by
    // 120, its edge reaches 120 + 65 = 185, a little past the ring's 160.
    joystick->radius = 120.0f;
    // Both anchors at 0.5 collapse the rectangle to a point in the middle, so the sizeDelta set
    // next is the ring's whole size.
    engine::Image* ring = Icon("Background", area->transform(), vec2(0.5f), vec2(0.5f), DiscTexture::Build(128, 0.08f),
                               Palette::STICK_RING);
    ring->rectTransform()->sizeDelta = vec2(320.0f);
    // The knob is a child of the ring, so it moves and hides with it.
    engine::Image* knob =
        Icon("Handle", ring->transform(), vec2(0.5f), vec2(0.5f), DiscTexture::Build(64), Palette::STICK_KNOB);
    knob->rectTransform()->sizeDelta = vec2(130.0f);
    joystick->background = ring->rectTransform();
    joystick->handle = knob->rectTransform();
    // Only the ring is hidden. The Joystick sits on the area, which stays active and can still
    // receive the touch that brings the ring up.
    ring->gameObject()->SetActive(false);
    return {control, joystick};
}

// ---- markers at the screen's edge ----

Transform* HuntHud::BuildMarkerCanvas() { return OverlayCanvas("EdgeMarkers", 4)->transform(); }

// The target is kept as a bare pointer and the marker takes no ownership of it. Look's size drives
// every measure below, so one number scales the whole marker.
game::EdgeMarker* HuntHud::BuildEdgeMarker(Transform* canvas, const std::string& name, Transform* target,
                                           const glm::vec3& aim, const MarkerLook& look) {
    GameObject* holder = GameObject::Create(name, canvas);
    auto* marker = holder->AddComponent<game::EdgeMarker>();
    // The holder stays active and carries the component, while only the pin is shown and hidden.
    // If the component sat on the pin, hiding it would stop the code that has to bring it back.
    GameObject* pin = GameObject::Create("Pin", holder->transform());
    RectTransform::Of(pin)->sizeDelta = vec2(look.size);
    // Meant for images anchored to a single point, where sizeDelta is the full size and the
    // position is an offset from that point. It returns the image so that calls can be nested.
    auto fixed = [](engine::Image* image, vec2 size, vec2 at = vec2(0.0f)) {
        image->rectTransform()->sizeDelta = size;
        image->rectTransform()->SetAnchoredPosition(at);
        return image;
    };
    // The pointer turns about the pin's centre; its tip, a square on its
    // corner, sticks out of the rim toward the target.
    GameObject* pointer = GameObject::Create("Pointer", pin->transform());
    RectTransform::Of(pointer)->sizeDelta = vec2(0.0f);
    // At a size of 40 the tip is a 20 square centred 20 above the middle. Turned by 45 degrees its
    // corner reaches about 20 + 14 = 34, while a round rim ends at 24, so roughly 10 stick out.
    // The zero-sized parent makes the tip swing round the centre when it turns.
    engine::Image* tip = fixed(Panel("Tip", pointer->transform(), vec2(0.5f), vec2(0.5f), Palette::MARK_EDGE),
                               vec2(look.size * 0.5f), {0.0f, look.size * 0.5f});
    tip->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // Built on the first call and shared by all later markers, so more markers cost no more
    // textures.
    static const auto disc = DiscTexture::Build(64);
    // Without a sign the face is a disc; with one it is a square on its corner. The square's side
    // is cut to 0.75 because its diagonal is what shows as width: 40 gives a side of 30 and a
    // diagonal of about 42, close to the disc's 40.
    auto face = [&](const char* name, float size, const glm::vec4& colour) {
        if (!look.sign) return fixed(Icon(name, pin->transform(), vec2(0.5f), vec2(0.5f), disc, colour), vec2(size));
        engine::Image* square =
            fixed(Panel(name, pin->transform(), vec2(0.5f), vec2(0.5f), colour), vec2(size * 0.75f));
        square->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        return square;
    };
    // Order matters here: the rim covers the inner half of the tip, and the badge then covers the
    // rim. A rim of 48 behind a badge of 40 leaves an edge of 4 all round.
    face("Rim", look.size * 1.2f, Palette::MARK_EDGE);
    engine::Image* badge = face("Badge", look.size, look.colour);
    // The sign is a child of the pin and not of the badge, so the letter stays upright although
    // the square behind it is turned.
    if (look.sign)
        Label("Sign", pin->transform(), look.sign, static_cast<int>(look.size * 0.6f), vec2(0.0f), vec2(1.0f),
              Palette::BLACK);
    pin->SetActive(false);

    marker->target = target;
    marker->aim = aim;
    marker->marker = RectTransform::Of(pin);
    marker->pointer = pointer->transform();
    marker->tint = look.tint;
    marker->badge = badge;
    marker->edgeMin = MARKERS_LOW;
    marker->edgeMax = MARKERS_HIGH;
    return marker;
}

// ---- world-space displays ----

namespace {

// The weapon's first look from the icon atlas; a plain patch where there is
// no game to ask (a scene built alone).
engine::Image* WeaponIcon(const std::string& name, Transform* parent, game::TypeWeapon type) {
    // Knife and gun share this rectangle above the KILL label, which ends at 0.45, so showing both
    // at once would lay one over the other.
    const vec2 low{0.2f, 0.45f}, high{0.8f, 0.95f};
    game::GameManager* gm = game::GameManager::Instance;
    // The sprite can be null for two reasons, no game manager or no sprite returned, and both end
    // in the NO_ICON patch.
    auto sprite = gm ? gm->GetSpriteWeapon(type, 1) : nullptr;
    // White leaves the sprite's own colours unchanged. The test has to come before the move below,
    // which empties the local pointer.
    engine::Image* icon = Panel(name, parent, low, high, sprite ? glm::vec4(1.0f) : Palette::NO_ICON);
    icon->sprite = std::move(sprite);
    return icon;
}

}  // namespace

HuntHud::CrewDisplays HuntHud::BuildCrewDisplays(Transform* anchor) {
    CrewDisplays out{};
    engine::Canvas* hud = WorldCanvas("CanvasHUD", anchor, {0.0f, 0.15f, 0.0f}, vec2(KILL_BUTTON_SIZE));
    out.canvasHUD = hud->transform();
    auto* clear = hud->gameObject()->AddComponent<game::ClearOfPlayer>();
    // The anchor must be a child of the figure, since its parent is taken as the body the button
    // belongs to.
    clear->owner = anchor->Parent();
    clear->figureRadius = FigureParts::RADIUS;
    // The room for a hat is added for every figure, whether or not it wears one.
    clear->figureHeight = FigureParts::HEIGHT + HAT_ROOM;
    clear->size = KILL_BUTTON_SIZE * WORLD_UNITS;
    engine::Image* face = Panel("ButtonKill", hud->transform(), vec2(0.05f), vec2(0.95f), Palette::KILL_RED);
    // The face spans 0.05 to 0.95 of a canvas of 100, which is 90, so the box matches what is
    // drawn. Change the two together.
    Tappable(face->gameObject(), game::Constant::TAG_BUTTON_KILL, vec2(90.0f));
    Label("Label", face->transform(), "KILL", 30, {0.0f, 0.05f}, {1.0f, 0.45f});
    auto* button = face->gameObject()->AddComponent<game::ButtonKill>();
    // BUTTON_LAYER is a layer's index while this field is a mask, so the index has to go through
    // Bit.
    button->layer = engine::LayerMask::Bit(BUTTON_LAYER);
    button->iconKnife = WeaponIcon("IconKnife", face->transform(), game::TypeWeapon::Knife);
    button->iconGun = WeaponIcon("IconGun", face->transform(), game::TypeWeapon::Gun);
    out.buttonKill = button;
    hud->gameObject()->SetActive(false);

    // Built by the shared function, which already hides its canvas; only the two pointers are
    // copied over.
    const TaskBar task = BuildTaskBar(anchor);
    out.canvasTask = task.canvas;
    out.sliderTask = task.slider;

    // Tall enough for one line of the alarm's font: a taller line would not be drawn at all.
    engine::Canvas* scare = WorldCanvas("CanvasScare", anchor, {0.0f, 1.0f, 0.0f}, {100.0f, 140.0f});
    Label("Alarm", scare->transform(), "!", 110, vec2(0.0f), vec2(1.0f), Palette::ALARM);
    out.canvasScare = scare->transform();
    scare->gameObject()->SetActive(false);
    return out;
}

// The returned transform is the plain holder, not the canvas, and the holder is what gets hidden.
// Switching on the canvas alone would therefore show nothing.
HuntHud::BodyDisplays HuntHud::BuildBroomButton(Transform* anchor) {
    GameObject* holder = GameObject::Create("CanvasHUD", anchor);
    engine::Canvas* canvas = WorldCanvas("ButtonBroom", holder->transform(), glm::vec3(0.0f), vec2(90.0f));
    engine::Image* face = Panel("Face", canvas->transform(), vec2(0.0f), vec2(1.0f), Palette::BROOM_BLUE);
    Label("Label", face->transform(), "SWEEP", 20, vec2(0.0f), vec2(1.0f));
    ui::AddIconAbove(face->transform(), ButtonIcon::Sweep);
    // Tag, box and component all sit on the canvas object here, not on the face as with the kill
    // button. The face fills the canvas, so a box of 90 covers it exactly.
    Tappable(canvas->gameObject(), game::Constant::TAG_BUTTON_BROOM, vec2(90.0f));
    auto* button = canvas->gameObject()->AddComponent<game::ButtonBroom>();
    button->layer = engine::LayerMask::Bit(BUTTON_LAYER);
    holder->SetActive(false);
    return {holder->transform(), button};
}

// Usable alone for an anchor that needs only a progress bar; BuildCrewDisplays calls it for its
// own. The bar comes out 0.84 by 0.14 units, a quarter unit below the anchor.
HuntHud::TaskBar HuntHud::BuildTaskBar(Transform* anchor) {
    engine::Canvas* task = WorldCanvas("CanvasTask", anchor, {0.0f, -0.25f, 0.0f}, {84.0f, 14.0f});
    engine::Slider* slider = Bar("SliderTask", task->transform(), vec2(0.0f), vec2(1.0f), Palette::PROGRESS_GREEN);
    task->gameObject()->SetActive(false);
    return {task->gameObject(), slider};
}

namespace {

// A switch's button: a face tagged for its kind on a hidden world-space
// group, which its owner shows while the player touches the switch.
template <class B>
std::pair<GameObject*, B*> SwitchButton(Transform* anchor, const std::string& caption, const glm::vec4& colour,
                                        ButtonIcon icon) {
    // Doors and light switches get the same object name, so tell them apart by the returned
    // pointers or the button's tag, not by name.
    engine::Canvas* group = WorldCanvas("UiVentGroup", anchor, glm::vec3(0.0f), vec2(110.0f));
    engine::Image* face = Panel("Button", group->transform(), vec2(0.0f), vec2(1.0f), colour);
    Label("Label", face->transform(), caption, 26, {0.0f, 0.3f}, {1.0f, 0.7f});
    ui::AddIconAbove(face->transform(), icon);
    // The component has to be added before Tappable, because the tag comes from its ButtonTag. B
    // must offer that method and a layer field.
    auto* button = face->gameObject()->AddComponent<B>();
    Tappable(face->gameObject(), button->ButtonTag(), vec2(110.0f));
    button->layer = engine::LayerMask::Bit(HuntHud::BUTTON_LAYER);
    group->gameObject()->SetActive(false);
    // The group is what the owner shows and hides; the button stays active inside it.
    return {group->gameObject(), button};
}

}  // namespace

HuntHud::DoorButton HuntHud::BuildDoorButton(Transform* anchor) {
    const auto [group, button] = SwitchButton<game::ButtonDoor>(anchor, "DOOR", Palette::DOOR_ORANGE, ButtonIcon::Door);
    return {group, button};
}

HuntHud::LightSwitchButton HuntHud::BuildLightSwitchButton(Transform* anchor) {
    const auto [group, button] = SwitchButton<game::ButtonLightOff>(anchor, "LIGHTS", Palette::LIGHTS_PURPLE, ButtonIcon::Light);
    return {group, button};
}

// A display without a tag or box, so taps do not hit it. It measures 1.2 by 0.18 units and starts
// hidden.
HuntHud::BroomBar HuntHud::BuildBroomBar(Transform* anchor) {
    engine::Canvas* canvas = WorldCanvas("CanvasBroomProcess", anchor, glm::vec3(0.0f), {120.0f, 18.0f});
    engine::Slider* slider = Bar("SliderBroom", canvas->transform(), vec2(0.0f), vec2(1.0f), Palette::BROOM_BLUE);
    canvas->gameObject()->SetActive(false);
    return {canvas->transform(), slider};
}

HuntHud::VentDisplays HuntHud::BuildVentDisplays(Transform* anchor) {
    VentDisplays out{};
    // One parent for both vent buttons, so the owner can show or hide them in a single step.
    out.uiVentGroup = GameObject::Create("UIVentGroup", anchor);

    engine::Canvas* vent = WorldCanvas("CanvasVent", out.uiVentGroup->transform(), glm::vec3(0.0f), vec2(100.0f));
    engine::Image* face = Panel("ButtonVent", vent->transform(), vec2(0.05f), vec2(0.95f), Palette::VENT_TEAL);
    Tappable(face->gameObject(), game::Constant::TAG_BUTTON_VENT, vec2(90.0f));
    // The caption starts as the drop-in text and is handed out, so the owner can change it later.
    out.txtButton = Label("Label", face->transform(), std::string(game::Vent::TEXT_DROP_IN), 24, vec2(0.0f), vec2(1.0f));
    ui::AddIconAbove(face->transform(), ButtonIcon::Vent);
    out.buttonVent = face->gameObject()->AddComponent<game::ButtonVent>();
    // The hatch itself (on the default layer) takes the tap as well.
    out.buttonVent->layer = engine::LayerMask::Bit(BUTTON_LAYER) | engine::LayerMask::Bit(0);

    // At 1.25 to the side and 1.3 wide, its near edge lies at 0.6. The vent's face ends at 0.45,
    // which keeps the two tap boxes apart.
    engine::Canvas* crew = WorldCanvas("CanvasToCrew", out.uiVentGroup->transform(), {1.25f, 0.0f, 0.0f}, {130.0f, 80.0f});
    engine::Image* go = Panel("ButtonToCrew", crew->transform(), vec2(0.0f), vec2(1.0f), Palette::ORANGE);
    Tappable(go->gameObject(), game::ButtonVentTrip::TAG, {130.0f, 80.0f});
    Label("Label", go->transform(), "TO CREW", 22, vec2(0.0f), vec2(1.0f));
    out.buttonToCrew = go->gameObject()->AddComponent<game::ButtonVentTrip>();
    out.buttonToCrew->layer = engine::LayerMask::Bit(BUTTON_LAYER);
    // Hidden on its own as well as through the group: showing the group brings up only the vent
    // button, and this one needs a second switch.
    go->gameObject()->SetActive(false);

    out.uiVentGroup->SetActive(false);
    return out;
}

}  // namespace content
