/*
 * These tests run whole interface frames without a GPU and check the results as numbers:
 * rectangles, event counts, glyph positions and the quads queued in Overlay2D. A test builds
 * canvases and widgets, queues pointer, key or stick input on the shared script, and steps the
 * world so that the InputSystem and UiSystem act on it; an assertion on input means nothing until
 * that step has run. Drawing is off in the fixture, so tests that read quads turn it on and clear
 * the overlay before the frame they measure. JoystickTest adds a full-canvas stick to the same
 * fixture, and Popup builds the modal groups.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "UiWorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using glm::vec2;

// Widget positions and sizes are in canvas units, while Tap takes screen pixels. On a default
// MakeCanvas canvas at 540 × 960 one unit is half a pixel, so the tests go through ScreenCenter to
// get from one to the other.
class UiLogicTest : public UiWorldTest {
protected:
    // The Image goes on before W, so the widget has a graphic on its own object from the start.
    // Widgets made later on the same canvas are later siblings and lie on top, which the overlap
    // tests depend on.
    template <class W = engine::Button>
    W* MakeWidget(engine::Canvas* canvas, vec2 position, vec2 size, const char* name = "Widget") {
        GameObject* o = GameObject::Create(name, canvas->transform());
        o->AddComponent<engine::Image>();
        RectTransform* rt = RectTransform::Of(o);
        rt->SetAnchoredPosition(position);
        rt->sizeDelta = size;
        return o->AddComponent<W>();
    }
    // The press and the release land in successive frames, so two must run before a click can be
    // counted. For both within a single frame, use script.Click instead.
    void Tap(vec2 screenPoint) {
        script.Tap(screenPoint);
        world.RunFrames(2);
    }
};

// ---- layout ----------------------------------------------------------------

TEST_F(UiLogicTest, ScalerAndAnchorsFollowTheScreen) {
    using Mode = engine::CanvasScaler::ScreenMatchMode;
    // The mode defaults to matching, so only the Expand rows need to name it.
    struct Case {
        int width, height;
        float match, scale;
        Mode mode = Mode::MatchWidthOrHeight;
    };
    // Scales are relative to 1080 x 1920. At 1920 x 1080 the width ratio is 1.7778 and the height
    // ratio 0.5625; a match of 0.5 gives their geometric mean, sqrt(1.7778 * 0.5625) = 1, where a
    // plain average would give 1.17. For 1536 x 2048 the ratios are 1.4222 and 1.0667, and Expand
    // keeps the smaller.
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f},     {540, 960, 1.0f, 0.5f},      {1080, 1920, 0.5f, 1.0f},
        {1920, 1080, 0.0f, 1.7778f}, {1920, 1080, 1.0f, 0.5625f}, {1920, 1080, 0.5f, 1.0f},
        // Expand takes the smaller ratio whatever the match says.
        {540, 960, 0.0f, 0.5f, Mode::Expand},       {1920, 1080, 0.0f, 0.5625f, Mode::Expand},
        {1080, 2400, 1.0f, 1.0f, Mode::Expand},     {1536, 2048, 0.0f, 1.0667f, Mode::Expand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match << " expand "
                                        << (c.mode == Mode::Expand));
        // The screen is sized before the canvas is made, so the canvas is laid out for this case
        // from the start.
        engine::Screen::SetSize(c.width, c.height);
        engine::Canvas* canvas = MakeCanvas(0, c.match);
        canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode = c.mode;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f);

        // 200 × 100, its top-right corner 20 units in from the screen's.
        RectTransform* corner = RectTransform::Of(GameObject::Create("Corner", canvas->transform()));
        // With anchors and pivot all at the top right, the anchored position is the offset between
        // the two top-right corners, whatever the size of the rectangle.
        corner->anchorMin = corner->anchorMax = corner->pivot = vec2(1.0f);
        corner->SetAnchoredPosition({-20.0f, -20.0f});
        corner->sizeDelta = {200.0f, 100.0f};
        // Corner 0 is the bottom left and corner 2 the top right, in screen pixels with y up. The
        // far corner is 20 + 200 = 220 units in from the right and 20 + 100 = 120 down from the
        // top, each times the scale.
        const auto k = corner->ScreenCorners();
        const float s = canvas->scaleFactor(), w = float(c.width), h = float(c.height);
        EXPECT_NEAR(k[2].x, w - 20 * s, 1e-2f);
        EXPECT_NEAR(k[2].y, h - 20 * s, 1e-2f);
        EXPECT_NEAR(k[0].x, w - 220 * s, 1e-2f);
        EXPECT_NEAR(k[0].y, h - 120 * s, 1e-2f);

        // Stretched over the canvas with a margin of 10 units all round.
        RectTransform* panel = RectTransform::Of(GameObject::Create("Panel", canvas->transform()));
        // Offsets are measured from the stretched edges, so the upper right one must be negative
        // to move inwards. The width comes out as the canvas width in units, w / s, less 10 on
        // each side.
        panel->Stretch();
        panel->SetOffsetMin({10.0f, 10.0f});
        panel->SetOffsetMax({-10.0f, -10.0f});
        EXPECT_NEAR(panel->rect().width, w / s - 20.0f, 1e-2f);
        EXPECT_NEAR(panel->ScreenCorners()[0].x, 10 * s, 1e-2f);
        EXPECT_NEAR(panel->ScreenCorners()[2].y, h - 10 * s, 1e-2f);
        // Every case builds its own canvas, so this one is destroyed and a frame run before the
        // next size is set.
        engine::Destroy(canvas->gameObject());
        world.Step(1.0f / 60);
    }
}

TEST_F(UiLogicTest, SafeAreaInsetsCoverTheNotchAndHomeBar) {
    // Without emulation the insets are zero; this has to be checked before the switch is turned
    // on. The fixture's TearDown turns it off again, since the setting is global.
    EXPECT_EQ(engine::SafeArea::Insets(), engine::SafeAreaInsets{});
    engine::Screen::SetEmulatedSafeArea(true);
    struct Case {
        int width, height;
        float top, bottom;
    };
    // The insets are in screen pixels and grow with the resolution: twice the width, 540 to 1080,
    // turns 44 and 34 into 88 and 68.
    for (const Case& c : {Case{540, 960, 44, 34}, Case{1080, 1920, 88, 68}}) {
        engine::Screen::SetSize(c.width, c.height);
        const engine::SafeAreaInsets in = engine::SafeArea::Insets();
        EXPECT_FLOAT_EQ(in.top, c.top);
        EXPECT_FLOAT_EQ(in.bottom, c.bottom);
        EXPECT_FLOAT_EQ(in.left + in.right, 0.0f);
    }
}

TEST_F(UiLogicTest, SliderFillEndsAtTheValue) {
    engine::Canvas* canvas = MakeCanvas();
    GameObject* bar = GameObject::Create("Bar", canvas->transform());
    RectTransform::Of(bar)->sizeDelta = {400.0f, 40.0f};
    auto* slider = bar->AddComponent<engine::Slider>();
    RectTransform* fill = RectTransform::Of(GameObject::Create("Fill", bar->transform()));
    // Stretched over the bar, the fill would be the full 400 units wide; the slider then narrows
    // it to the value's share.
    fill->Stretch();
    slider->fillRect = fill;
    float seen = -1.0f;
    slider->onValueChanged.AddListener([&](float v) { seen = v; });
    // No frame runs before the checks, so SetValue itself must move the fill and call the
    // listener. 0.3 of 400 units is 120.
    slider->SetValue(0.3f);
    EXPECT_NEAR(fill->rect().width, 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(seen, 0.3f);
    // Values above the range are clamped: 7 becomes 1.
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

// ---- events ----------------------------------------------------------------

TEST_F(UiLogicTest, AClickReachesOnlyTheTopmostOfTwoOverlappingButtons) {
    struct Case {
        const char* name;
        bool separateCanvases;  // else siblings: the later one is on top
    };
    for (const Case& c : {Case{"siblings", false}, Case{"canvas order", true}}) {
        SCOPED_TRACE(c.name);
        engine::Canvas* back = MakeCanvas(0);
        // In the sibling case both names hold the same canvas, so the two buttons differ only in
        // the order they were made.
        engine::Canvas* front = c.separateCanvases ? MakeCanvas(5) : back;
        // Made first but on the higher canvas when there are two.
        auto* top = MakeWidget(c.separateCanvases ? front : back, {0, 0}, {300, 300});
        auto* under = MakeWidget(c.separateCanvases ? back : front, {50, 50}, {300, 300});
        // The first button made is the lower one among siblings, so the names are swapped to keep
        // top meaning the one that should get the click.
        if (!c.separateCanvases) std::swap(top, under);
        int topClicks = 0, underClicks = 0;
        top->onClick.AddListener([&] { ++topClicks; });
        under->onClick.AddListener([&] { ++underClicks; });

        // The point tapped lies inside both buttons. With two canvases it is (0, 0), and the other
        // button spans -100 to 200 on each axis; with siblings it is (50, 50), and the other spans
        // -150 to 150.
        Tap(top->GetComponent<RectTransform>()->ScreenCenter());
        EXPECT_EQ(topClicks, 1);
        EXPECT_EQ(underClicks, 0);
        // The listeners hold references to this iteration's counters, so the buttons are destroyed
        // before the counters go out of scope.
        engine::Destroy(back->gameObject());
        engine::Destroy(front->gameObject());
        world.Step(1.0f / 60);
    }
}

TEST_F(UiLogicTest, PressesOnWidgetsBelongToTheInterfaceAndTintTheButton) {
    ui->draw = true;
    auto* button = MakeWidget(MakeCanvas(), {0, 0}, {200, 200});
    // Each call also runs one frame, which is what feeds the queued input to the button. The state
    // checks below therefore come after a colour check, not before it. The overlay is cleared
    // first so that quad 0 belongs to this frame.
    auto drawnColour = [&] {
        engine::Overlay2D::Clear();
        world.Step(1.0f / 60);
        return engine::Overlay2D::Quads().at(0).colour;
    };
    const vec2 centre = button->GetComponent<RectTransform>()->ScreenCenter();
    script.Press(centre);
    EXPECT_EQ(drawnColour(), button->pressedColor);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUI());
    EXPECT_TRUE(button->isPressed());
    script.MoveTo({5, 5});  // dragged off the button while held: still the interface's press
    EXPECT_EQ(drawnColour(), button->normalColor);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUI());
    EXPECT_FALSE(button->isPressed());
    // The pointer is still held here; the disabled colour must show all the same.
    button->interactable = false;
    EXPECT_EQ(drawnColour(), button->disabledColor);
    script.Release({5, 5});
    // This press begins on empty screen, so it is not the interface's, unlike the earlier one that
    // began on the button and was dragged to the same spot. The two frames let both the release
    // and the new press be taken in.
    script.Press({5, 5});
    world.RunFrames(2);
    EXPECT_FALSE(engine::UiSystem::IsPointerOverUI());
    // Hovering with no button held.
    script.Release({5, 5});
    world.RunFrames(2);
    script.MoveTo(centre);
    world.Step(1.0f / 60);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUI());
    script.MoveTo({5, 5});
    world.Step(1.0f / 60);
    EXPECT_FALSE(engine::UiSystem::IsPointerOverUI());
}

TEST_F(UiLogicTest, ANonInteractableButtonCatchesTheTapButIgnoresIt) {
    auto* button = MakeWidget(MakeCanvas(), {0, 0}, {200, 200});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    // The frames are stepped one at a time to look at the pointer while it is down, and at the
    // count only after it has come up.
    script.Tap(button->GetComponent<RectTransform>()->ScreenCenter());
    world.Step(1.0f / 60);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUI());
    world.Step(1.0f / 60);
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    Tap(button->GetComponent<RectTransform>()->ScreenCenter());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiLogicTest, ToggleGroupKeepsOneOn) {
    engine::Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::pair<int, bool>> events;
    for (int i = 0; i < 3; ++i) {
        // The centres are 300 units apart and the toggles 200 wide, so they leave gaps of 100 and
        // a tap can hit only one.
        auto* t = MakeWidget<engine::Toggle>(canvas, {-300.0f + 300.0f * float(i), 0.0f}, {200, 200});
        // The state is set before the toggle joins, so the group takes in exactly one that is on.
        // The listener comes last, so none of this setup is recorded.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The index is captured by value because i changes as the loop goes on; events is shared
        // by reference.
        t->onValueChanged.AddListener([&events, i](bool on) { events.push_back({i, on}); });
        toggles.push_back(t);
    }
    auto centre = [&](int i) { return toggles[size_t(i)]->GetComponent<RectTransform>()->ScreenCenter(); };

    Tap(centre(1));
    // The order counts as well as the content: the old toggle reports going off before the new one
    // reports going on.
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());

    events.clear();
    Tap(centre(1));  // the one on cannot switch itself off
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(events.empty());

    // With switching off allowed, the same tap that did nothing above now leaves the group with
    // none on.
    group->allowSwitchOff = true;
    Tap(centre(1));
    EXPECT_FALSE(group->AnyTogglesOn());

    // A newcomer that is on joins a group that already has one on switched off.
    toggles[2]->SetIsOn(true);
    auto* late = MakeWidget<engine::Toggle>(canvas, {0, 400}, {100, 100});
    late->SetGroup(group);
    EXPECT_FALSE(late->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
}

// ---- joystick --------------------------------------------------------------

class JoystickTest : public UiLogicTest {
protected:
    // The stick listens over the whole canvas because its zone is stretched. The knob is a child
    // of the ring, so its anchored position is measured from the ring and moves with it.
    void SetUp() override {
        UiLogicTest::SetUp();
        canvas = MakeCanvas();  // 0.5 pixels per canvas unit at 540 × 960
        GameObject* zone = GameObject::Create("Zone", canvas->transform());
        RectTransform::Of(zone)->Stretch();
        stick = zone->AddComponent<engine::Joystick>();
        GameObject* ring = GameObject::Create("Ring", zone->transform());
        stick->background = RectTransform::Of(ring);
        stick->handle = RectTransform::Of(GameObject::Create("Knob", ring->transform()));
        stick->radius = 100.0f;
        world.Step(1.0f / 60);
    }
    engine::Canvas* canvas = nullptr;
    engine::Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DirectionIsTheDragOverTheRadiusClampedToOne) {
    struct Case {
        float radii, length;
    };
    // The drag starts away from the edges, so even the longest one, 100 pixels, stays on the
    // screen.
    const vec2 start{200, 300};
    for (const Case& c : {Case{0.05f, 0.0f}, Case{0.5f, 0.5f}, Case{2.0f, 1.0f}}) {
        SCOPED_TRACE(c.radii);
        // The radius is in canvas units and the drag in pixels. For 0.5 radii this is 0.5 * 100 *
        // 0.5 = 25 pixels, and the drag goes 15 across and 20 up, since (0.6, 0.8) has length 1.
        const float pixels = c.radii * stick->radius * canvas->scaleFactor();
        script.Drag(start, start + vec2(pixels * 0.6f, pixels * 0.8f), 4);
        world.RunFrames(5);
        ASSERT_TRUE(stick->isHeld());
        EXPECT_TRUE(stick->background->gameObject()->activeSelf());
        // The ring appears where the press began and stays there, even when the finger goes two
        // radii out.
        EXPECT_NEAR(stick->background->ScreenCenter().x, start.x, 1e-3f);
        const vec2 d = stick->Direction();
        EXPECT_NEAR(glm::length(d), c.length, 1e-3f);
        // A zero direction has no slope, so the ratio is checked only outside the dead zone.
        if (c.length > 0) {
            EXPECT_NEAR(d.y / d.x, 0.8f / 0.6f, 1e-3f);
        }
        // The knob follows the finger inside the dead zone too: at 0.05 radii it sits 5 units out
        // while the direction is still zero. Past the radius it stops at 100.
        EXPECT_NEAR(glm::length(stick->handle->anchoredPosition()), std::min(c.radii, 1.0f) * stick->radius, 1e-2f);

        script.Release(start);
        world.Step(1.0f / 60);
        EXPECT_FALSE(stick->isHeld());
        EXPECT_EQ(stick->Direction(), vec2(0.0f));
        EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    }
}

// The button is made after the zone, so it lies on top and takes the press. The drag then leaves
// it for open zone, which must not hand the press over to the stick.
TEST_F(JoystickTest, APressOnAButtonDoesNotStartTheStick) {
    auto* button = MakeWidget(canvas, {0, 0}, {200, 200});
    script.Drag(button->GetComponent<RectTransform>()->ScreenCenter(), {10, 10}, 3);
    world.RunFrames(4);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Direction(), vec2(0.0f));
}

TEST_F(JoystickTest, KeysThenTheGamepadSteerWhileNoFingerHoldsIt) {
    // A gamepad stick pushed halfway passes through with its length kept, not stretched to 1.
    script.SetStick({0.0f, -0.5f});
    world.Step(1.0f / 60);
    EXPECT_EQ(stick->Direction(), vec2(0.0f, -0.5f));
    // The gamepad stick is still pushed down here, so the keys must win over it. Two keys at once
    // give (1, 1) scaled to length 1, which is 0.7071 on each axis.
    script.SetKey(engine::Key::D, true);
    script.SetKey(engine::Key::Up, true);
    world.RunFrames(2);
    EXPECT_NEAR(stick->Direction().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick->Direction().y, std::sqrt(0.5f), 1e-5f);
    script.Drag({100, 100}, {100, 100}, 1);  // a finger wins, even held still
    world.RunFrames(2);
    EXPECT_EQ(stick->Direction(), vec2(0.0f));
}

// ---- modal popups ----------------------------------------------------------

// A popup with one button, its group stretched over its canvas.
engine::Button* Popup(engine::Canvas* canvas, const char* name, vec2 at) {
    // The Modal sits on the group and not on the button, so callers close the popup by
    // deactivating the button's parent.
    GameObject* group = GameObject::Create(name, canvas->transform());
    RectTransform::Of(group)->Stretch();
    group->AddComponent<engine::Modal>();
    GameObject* o = GameObject::Create("Button", group->transform());
    o->AddComponent<engine::Image>();
    RectTransform* rt = RectTransform::Of(o);
    rt->SetAnchoredPosition(at);
    rt->sizeDelta = {200, 200};
    return o->AddComponent<engine::Button>();
}

TEST_F(UiLogicTest, AnOpenPopupTakesEveryPressAndOnlyItsOwnButtonsClick) {
    // The popup lies on a lower canvas than the button it covers: it is
    // open, not higher, that counts.
    auto* under = MakeWidget(MakeCanvas(5), {0, 0}, {300, 300});
    engine::Canvas* popups = MakeCanvas(1);
    auto* low = Popup(popups, "Low", {0, 500});
    auto* high = Popup(popups, "High", {0, -500});  // a later sibling: drawn on top
    int underClicks = 0, lowClicks = 0, highClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    low->onClick.AddListener([&] { ++lowClicks; });
    high->onClick.AddListener([&] { ++highClicks; });
    // A click is pressed and released inside one frame, so a single step is enough.
    auto click = [&](engine::Button* b) {
        script.Click(b->GetComponent<RectTransform>()->ScreenCenter());
        world.Step(1.0f / 60);
    };
    world.Step(1.0f / 60);
    ASSERT_TRUE(engine::UiSystem::IsModalOpen());

    // The three buttons are far enough apart not to overlap, so a click that fails to count was
    // stopped by the open popup and not by another button in the way.
    click(under);
    click(low);
    click(high);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(lowClicks, 0) << "under the other popup";
    EXPECT_EQ(highClicks, 1) << "a press and release within one frame clicks";
    script.Press({5, 5});  // on nothing at all
    world.Step(1.0f / 60);
    EXPECT_TRUE(engine::UiSystem::IsPointerOverUI());
    script.Release({5, 5});
    world.Step(1.0f / 60);

    // Closing the upper popup hands presses to the one below it, not yet to the ordinary button.
    high->transform()->Parent()->gameObject()->SetActive(false);
    click(low);
    EXPECT_EQ(lowClicks, 1);
    low->transform()->Parent()->gameObject()->SetActive(false);
    // No frame runs between closing the last popup and this check, so the answer must follow the
    // groups' active state at once.
    EXPECT_FALSE(engine::UiSystem::IsModalOpen());
    click(under);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(JoystickTest, AnOpenPopupLetsGoOfTheStickAndStillsTheKeys) {
    script.Drag({200, 300}, {300, 300}, 2);
    world.RunFrames(3);
    ASSERT_TRUE(stick->isHeld());
    // The popup opens in the middle of a drag, and the next frame must drop the stick without
    // waiting for the finger to lift.
    engine::Button* ok = Popup(MakeCanvas(9), "Popup", {0, 0});
    world.Step(1.0f / 60);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    // The first finger is lifted so that the drag below is a fresh press made while the popup is
    // open.
    script.Release({300, 300});

    script.SetKey(engine::Key::Left, true);
    script.SetStick({0.0f, 1.0f});
    script.Drag({200, 300}, {300, 300}, 2);
    world.RunFrames(4);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Direction(), vec2(0.0f));
    script.Release({300, 300});

    ok->transform()->Parent()->gameObject()->SetActive(false);
    world.RunFrames(2);
    // The Left key was held all along and takes effect again without a new press. It also wins
    // over the gamepad, which is still pushed up to (0, 1).
    EXPECT_EQ(stick->Direction(), vec2(-1.0f, 0.0f));
}

// ---- drawing without a GPU ---------------------------------------------------

TEST_F(UiLogicTest, RadialFillCoversTheSweptSideOnly) {
    ui->draw = true;
    auto* image = MakeCanvas()->gameObject()->AddComponent<engine::Image>();  // the whole screen
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Radial360;
    image->fillOrigin = engine::Image::RadialBottom;
    image->fillAmount = 0.5f;  // clockwise from the bottom: the left half
    engine::Overlay2D::Clear();
    world.Step(1.0f / 60);
    ASSERT_FALSE(engine::Overlay2D::Quads().empty());
    float area = 0.0f;
    for (const auto& q : engine::Overlay2D::Quads()) {
        // Half of the 540-pixel width is 270, so no corner may lie to the right of that.
        for (const vec2& p : q.corners) EXPECT_LE(p.x, 270.0f + 1e-3f);
        // Each piece is measured as a triangle from its first three corners. The bound on x would
        // pass for a sliver; the sum, 270 * 960 = 259200, shows that the left half is filled as
        // well.
        const vec2 a = q.corners[1] - q.corners[0], b = q.corners[2] - q.corners[0];
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    EXPECT_NEAR(area, 270.0f * 960.0f, 1.0f);
}

TEST_F(UiLogicTest, TextStaysInItsBoxForEveryAlignment) {
    engine::Font& font = engine::Font::Default();
    ASSERT_TRUE(font.available());
    const vec2 box{300, 120};
    for (int a = 0; a < 9; ++a) {
        SCOPED_TRACE(a);
        engine::TextStyle style;
        style.fontSize = 30;
        // The anchor values run row by row from the upper left: a % 3 gives left, centre, right
        // and a / 3 gives upper, middle, lower.
        style.alignment = static_cast<engine::TextAnchor>(a);
        const auto glyphs = engine::TextLayout::Layout(font, "LEVEL 12", style, box, 1.0f, false);
        ASSERT_EQ(glyphs.size(), 7u);  // the space has no ink
        vec2 lo(1e9f), hi(-1e9f);
        // Starting from inverted extremes, the first glyph sets both corners and the rest widen
        // them into the bounds of the whole text.
        for (const auto& g : glyphs) lo = glm::min(lo, g.min), hi = glm::max(hi, g.max);
        EXPECT_GE(lo.x, 0.0f);
        EXPECT_LE(hi.x, box.x);
        EXPECT_GE(lo.y, 0.0f);
        EXPECT_LE(hi.y, box.y);
        // The expected centre depends on the text's own size. Across, column 0 gives half the text
        // width, column 1 gives 150, and column 2 gives 300 less half the text width. Rows count
        // down from the top while y goes up, so row 0 gives 120 less half the text height.
        const float column = float(a % 3), row = float(a / 3);
        EXPECT_NEAR((lo.x + hi.x) * 0.5f, box.x * (0.5f * column) + (hi.x - lo.x) * (0.5f - 0.5f * column), 4.0f);
        // Capitals leave the line's room for descenders empty: up to 8 units.
        EXPECT_NEAR((lo.y + hi.y) * 0.5f, box.y * (1.0f - 0.5f * row) - (hi.y - lo.y) * (0.5f - 0.5f * row), 8.0f);
    }
    // Wrapped at the width; the line that does not fit the height is dropped.
    engine::TextStyle wrapped;
    wrapped.fontSize = 30;
    // Both words fit in 80 units of height as two lines, 6 letters; at 40 only the first line is
    // left, 3 letters.
    EXPECT_EQ(engine::TextLayout::Layout(font, "ONE TWO", wrapped, {110, 80}, 1.0f, false).size(), 6u);
    EXPECT_EQ(engine::TextLayout::Layout(font, "ONE TWO", wrapped, {110, 40}, 1.0f, false).size(), 3u);
    // Which lines fit does not depend on how small the text is drawn.
    for (const float pixelsPerUnit : {0.1f, 0.25f, 0.33f, 0.5f, 2.0f}) {
        SCOPED_TRACE(pixelsPerUnit);
        EXPECT_EQ(engine::TextLayout::Layout(font, "KILL", wrapped, {100, 36}, pixelsPerUnit, false).size(), 4u);
        EXPECT_EQ(engine::TextLayout::Layout(font, "ONE TWO", wrapped, {110, 40}, pixelsPerUnit, false).size(), 3u);
    }
    // Five bytes of UTF-8 decode to three code points. The escape \xa9 ends before the t only
    // because t is not a hex digit.
    EXPECT_EQ(engine::TextLayout::Decode("\xc3\xa9t\xc3\xa9"), U"\u00e9t\u00e9");
}

// Queues its label anew on every Update, so disabling the component is enough to stop it.
struct Labeller : engine::Component {
    void Update() override { engine::Gui::Label({0, 0, 100, 20}, "hello"); }
};

// The frame-rate overlay that used these labels is the game's FPSDisplay now
// (tests/screens).
TEST_F(UiLogicTest, DebugLabelsLastOneFrame) {
    auto* labeller = GameObject::Create("Labeller")->AddComponent<Labeller>();
    world.Step(1.0f / 60);
    ASSERT_EQ(engine::Gui::Labels().size(), 1u);
    // If labels were kept from frame to frame, the one from the first step would still be listed
    // after the second.
    labeller->SetEnabled(false);
    world.Step(1.0f / 60);
    EXPECT_TRUE(engine::Gui::Labels().empty());
}

}  // namespace

namespace {

// What the interface drew in one frame (the canvas at 1080 × 1920 on 540 × 960: half a pixel a unit).
std::vector<engine::OverlayQuad> Painted(engine::World& world) {
    // Clearing first leaves only this frame's quads. They are returned by value, so a caller's
    // copy survives the next call.
    engine::Overlay2D::Clear();
    world.Step(1.0f / 60);
    return engine::Overlay2D::Quads();
}

}  // namespace

// A sliced image keeps its sprite's border at its size: the corner pieces
// stay square while the middle stretches, and a rect thinner than two
// borders shrinks both alike instead of folding them over.
TEST_F(UiLogicTest, SlicedImageKeepsItsCornersAndShrinksThemToFit) {
    ui->draw = true;
    auto texture = std::make_shared<engine::Texture>(8, 8, "Card");
    auto sprite = std::make_shared<engine::Sprite>("Card", texture);
    sprite->border = glm::vec4(2.0f);
    auto* image = MakeWidget(MakeCanvas(), {0, 0}, {400, 100})->GetComponent<engine::Image>();
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    image->slicePixelsPerUnit = 0.05f;  // a 2-pixel border is 40 units
    auto quads = Painted(world);
    // Three columns by three rows: 40 + 320 + 40 units across and 40 + 20 + 40 up.
    ASSERT_EQ(quads.size(), 9u);
    // The bottom-left corner: 40 units square, half a pixel a unit on screen.
    const auto& corner = quads[0];
    EXPECT_NEAR(corner.corners[1].x - corner.corners[0].x, 20.0f, 1e-3f);
    EXPECT_NEAR(corner.corners[3].y - corner.corners[0].y, 20.0f, 1e-3f);
    // The texture coordinate follows the sprite's border, 2 of 8 pixels, and not the size on
    // screen.
    EXPECT_NEAR(corner.uvs[1].x, 0.25f, 1e-5f);
    // 60 units tall cannot hold two 40-unit borders: each becomes 30, no middle row.
    image->rectTransform()->sizeDelta = {400, 60};
    quads = Painted(world);
    // The empty middle row is not drawn, which leaves three columns by two rows. A border of 30
    // units is 15 pixels.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].corners[3].y - quads[0].corners[0].y, 15.0f, 1e-3f);
}

TEST_F(UiLogicTest, ShadowsDrawFirstAndFollowTheirWidgetsFade) {
    ui->draw = true;
    auto* image = MakeWidget(MakeCanvas(), {0, 0}, {200, 200})->GetComponent<engine::Image>();
    image->shadow = std::make_shared<engine::Sprite>("Shadow", std::make_shared<engine::Texture>(4, 4, "Shadow"));
    image->shadowColor = {0, 0, 0, 0.4f};
    image->shadowOffset = {0, -20};
    image->color = {1, 1, 1, 0.5f};
    const auto quads = Painted(world);
    ASSERT_EQ(quads.size(), 2u);
    // The shadow's own alpha is multiplied by the widget's: 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(quads[0].colour.a, 0.2f, 1e-5f);                                   // the shadow, under the face
    EXPECT_NEAR(quads[1].corners[0].y - quads[0].corners[0].y, 10.0f, 1e-3f);  // 20 units lower
    EXPECT_EQ(quads[1].colour, image->color);
}
