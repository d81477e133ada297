#include <functional>
#include <map>
#include <string>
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
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::RectTransform;
using glm::vec2;

enum class Dir { Left, Right, Up, Down };

// A 1080 × 1920 canvas on a 540 × 960 screen, and what the keys, the d-pad
// and the stick do to the focus on it.
class FocusTest : public UiWorldTest {
protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        canvas = MakeCanvas()->gameObject();
    }

    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, vec2 position) {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<engine::Image>()->raycastTarget = true;
        RectTransform* rt = RectTransform::Of(o);
        rt->SetAnchoredPosition(position);
        rt->sizeDelta = {240.0f, 120.0f};
        auto* b = o->AddComponent<engine::Button>();
        b->onClick.AddListener([this, name] { ++clicks[name]; });
        return b;
    }
    // A popup over the canvas: A and B in a row, C below them, a little
    // right of the middle; and a button under it that it keeps from the keys.
    engine::Modal* MakePopup() {
        MakeButton("Under", canvas->transform(), {0.0f, -700.0f});
        GameObject* popup = GameObject::Create("Popup", canvas->transform());
        RectTransform::Of(popup)->Stretch();
        auto* modal = popup->AddComponent<engine::Modal>();
        MakeButton("A", popup->transform(), {-200.0f, 200.0f});
        MakeButton("B", popup->transform(), {200.0f, 200.0f});
        MakeButton("C", popup->transform(), {50.0f, -200.0f});
        return modal;
    }

public:
    void Press(engine::Key key) {
        script.SetKey(key, true);
        script.SetKey(key, false);
        world.RunFrames(2);
    }
    void Lean(vec2 stick) {
        script.SetStick(stick);
        world.RunFrames(1);
        script.SetStick(vec2(0.0f));
        world.RunFrames(1);
    }

protected:
    std::string Focused() const {
        const engine::Selectable* s = ui->focus.focused();
        return s ? s->gameObject()->name : "none";
    }

    GameObject* canvas = nullptr;
    std::map<std::string, int> clicks;
};

// ---- moving ------------------------------------------------------------------

struct Pad {
    const char* name;
    std::function<void(FocusTest&, Dir)> push;
};

class FocusMoveTest : public FocusTest, public ::testing::WithParamInterface<Pad> {
protected:
    void Push(Dir d) { GetParam().push(*this, d); }
};

// One key for each direction, in the order of Dir.
std::function<void(FocusTest&, Dir)> Keys(Key left, Key right, Key up, Key down) {
    return [=](FocusTest& t, Dir d) {
        const Key keys[] = {left, right, up, down};
        t.Press(keys[static_cast<int>(d)]);
    };
}

// Leant askew: the stronger axis is the push.
void Stick(FocusTest& t, Dir d) {
    const vec2 leans[] = {{-0.9f, 0.3f}, {0.8f, -0.4f}, {0.2f, 0.9f}, {-0.3f, -0.7f}};
    t.Lean(leans[static_cast<int>(d)]);
}

// From the popup's named default, each push lands on the nearest widget on
// its side; a push with nothing on that side keeps the focus where it is.
TEST_P(FocusMoveTest, EachPushGoesToTheNearestWidgetOnItsSide) {
    engine::Modal* popup = MakePopup();
    popup->firstSelected = GameObject::Find("B")->GetComponent<engine::Button>();
    world.RunFrames(1);
    EXPECT_FALSE(ui->focus.shown());
    Push(Dir::Down);  // the first push only shows where the focus is
    ASSERT_TRUE(ui->focus.shown());
    EXPECT_EQ(Focused(), "B");

    const std::vector<std::pair<Dir, std::string>> moves = {
        {Dir::Left, "A"}, {Dir::Right, "B"}, {Dir::Down, "C"}, {Dir::Up, "B"},   {Dir::Down, "C"},
        {Dir::Left, "A"}, {Dir::Up, "A"},    {Dir::Down, "C"}, {Dir::Right, "B"}, {Dir::Right, "B"},
        {Dir::Down, "C"}, {Dir::Down, "C"}};  // "Under" lies below C, outside the popup
    for (size_t i = 0; i < moves.size(); ++i) {
        Push(moves[i].first);
        EXPECT_EQ(Focused(), moves[i].second) << "move " << i;
    }
    EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Pads, FocusMoveTest,
                         ::testing::Values(Pad{"Arrows", Keys(Key::Left, Key::Right, Key::Up, Key::Down)},
                                           Pad{"DPad", Keys(Key::GamepadLeft, Key::GamepadRight, Key::GamepadUp,
                                                            Key::GamepadDown)},
                                           Pad{"Stick", Stick}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stick held over in one direction pushes once, not once a frame.
TEST_F(FocusTest, AStickHeldOverPushesOnce) {
    MakePopup();
    world.RunFrames(1);
    Press(Key::Down);  // shows A, the first
    script.SetStick({1.0f, 0.0f});
    world.RunFrames(10);
    EXPECT_EQ(Focused(), "B");
    script.SetStick({0.0f, 0.0f});
    world.RunFrames(1);
    script.SetStick({-1.0f, 0.0f});
    world.RunFrames(1);
    EXPECT_EQ(Focused(), "A");
}

// ---- clicking ------------------------------------------------------------------

class FocusSubmitTest : public FocusTest, public ::testing::WithParamInterface<engine::Key> {};

// The first press shows the focus; each further press clicks it once, and a
// held key clicks no more.
TEST_P(FocusSubmitTest, EachPressClicksTheFocusedWidgetOnce) {
    MakePopup();
    world.RunFrames(1);
    Press(GetParam());
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(clicks.empty());
    Press(GetParam());
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 1}}));
    script.SetKey(GetParam(), true);
    world.RunFrames(30);
    script.SetKey(GetParam(), false);
    world.RunFrames(1);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 2}}));
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusSubmitTest, ::testing::Values(Key::Enter, Key::Space, Key::GamepadA),
                         [](const auto& info) {
                             return info.param == Key::Enter ? "Enter" : info.param == Key::Space ? "Space" : "GamepadA";
                         });

TEST_F(FocusTest, AToggleFlipsOnEnterAndAWidgetThatCannotBePressedIsPassedOver) {
    GameObject* o = GameObject::Create("Toggle", canvas->transform());
    o->AddComponent<engine::Image>();
    RectTransform::Of(o)->SetAnchoredPosition({0.0f, 300.0f});
    auto* toggle = o->AddComponent<engine::Toggle>();
    engine::Button* off = MakeButton("Off", canvas->transform(), {0.0f, 0.0f});
    off->interactable = false;
    MakeButton("Below", canvas->transform(), {0.0f, -300.0f});
    world.RunFrames(1);
    Press(Key::Enter);
    ASSERT_EQ(Focused(), "Toggle");
    Press(Key::Enter);
    EXPECT_FALSE(toggle->isOn());
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Below");
}

// ---- the pointer ------------------------------------------------------------------

// A click of the mouse hides the frame and takes the focus to what it
// clicked; the next key shows it there, the one after moves it.
TEST_F(FocusTest, TheMouseHidesTheFrameUntilTheNextKey) {
    MakePopup();
    ui->draw = true;
    ui->focus.look.colour = {1.0f, 0.0f, 1.0f, 1.0f};  // no widget's
    world.RunFrames(1);
    Press(Key::Right);
    ASSERT_TRUE(ui->focus.shown());
    const auto frameQuads = [this] {
        engine::Overlay2D::Clear();
        world.RunFrames(1);
        int n = 0;
        for (const auto& q : engine::Overlay2D::Quads()) n += q.colour == ui->focus.look.colour ? 1 : 0;
        return n;
    };
    EXPECT_EQ(frameQuads(), 4);

    script.Tap(GameObject::Find("C")->GetComponent<RectTransform>()->ScreenCenter());
    world.RunFrames(2);
    EXPECT_EQ(clicks["C"], 1);
    EXPECT_FALSE(ui->focus.shown());
    EXPECT_EQ(frameQuads(), 0);

    Press(Key::Up);
    EXPECT_TRUE(ui->focus.shown());
    EXPECT_EQ(Focused(), "C");
    Press(Key::Up);
    EXPECT_EQ(Focused(), "B");
    EXPECT_EQ(clicks["C"], 1);
}

// ---- popups and screens ------------------------------------------------------------------

TEST_F(FocusTest, APopupOpenedWhileKeysAreInUseStartsOnItsMainButtonAndGivesBackTheScreen) {
    MakeButton("Play", canvas->transform(), {0.0f, -600.0f});
    engine::Button* pause = MakeButton("Pause", canvas->transform(), {400.0f, 800.0f});
    pause->navigable = false;
    world.RunFrames(1);
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Play");
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Play") << "the pause button has a key of its own";

    engine::Modal* popup = MakePopup();
    popup->firstSelected = GameObject::Find("C")->GetComponent<engine::Button>();
    world.RunFrames(1);
    EXPECT_EQ(Focused(), "C");
    popup->gameObject()->SetActive(false);
    world.RunFrames(1);
    EXPECT_EQ(Focused(), "Play");
}

// A main button that shows after its popup takes the focus when it comes,
// unless the player moved it meanwhile.
TEST_F(FocusTest, AMainButtonShownLateTakesTheFocusUnlessItWasMoved) {
    engine::Modal* popup = MakePopup();
    engine::Button* c = GameObject::Find("C")->GetComponent<engine::Button>();
    popup->firstSelected = c;
    c->gameObject()->SetActive(false);
    world.RunFrames(1);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "A");
    c->gameObject()->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(Focused(), "C");

    c->gameObject()->SetActive(false);
    world.RunFrames(1);
    Press(Key::Right);
    Press(Key::Right);
    c->gameObject()->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(Focused(), "B");
}

// Escape and B press the popup's way back, once, and nothing later in the
// frame sees that press; a popup without one leaves them to the game.
TEST_F(FocusTest, EscapeAndBPressThePopupsCancelAndAreUsedUp) {
    engine::Modal* popup = MakePopup();
    struct Watcher : engine::Component {
        int escapes = 0;
        void Update() override { escapes += engine::Input::GetBackDown() ? 1 : 0; }
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    world.RunFrames(1);
    Press(Key::Escape);
    EXPECT_EQ(watcher->escapes, 1);
    EXPECT_TRUE(clicks.empty());

    popup->cancel = GameObject::Find("A")->GetComponent<engine::Button>();
    Press(Key::Escape);
    Press(Key::GamepadB);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 2}}));
    EXPECT_EQ(watcher->escapes, 1);
    EXPECT_FALSE(ui->focus.shown()) << "a way back is no reason to show the focus";
}

// ---- a scrolling list ------------------------------------------------------------------

// A list 600 units tall of 12 cells of 200 in two columns, 1200 of content:
// the focus moved to a clipped cell scrolls it into view, the least it can.
TEST_F(FocusTest, FocusMovedToAClippedCellScrollsItIntoView) {
    GameObject* v = GameObject::Create("List", canvas->transform());
    v->AddComponent<engine::Image>()->raycastTarget = true;
    v->AddComponent<engine::RectMask>();
    RectTransform::Of(v)->sizeDelta = {800.0f, 600.0f};
    GameObject* body = GameObject::Create("Content", v->transform());
    RectTransform* rt = RectTransform::Of(body);
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    auto* grid = body->AddComponent<engine::GridLayout>();
    grid->columns = 2;
    grid->cellHeight = 200.0f;
    grid->spacing = 0.0f;
    for (int i = 0; i < 12; ++i) {
        GameObject* cell = GameObject::Create("Cell" + std::to_string(i), body->transform());
        cell->AddComponent<engine::Image>();
        cell->AddComponent<engine::Button>();
    }
    auto* list = v->AddComponent<engine::ScrollRect>();
    list->content = rt;
    world.RunFrames(1);
    const auto inView = [&](const std::string& name) {
        const auto view = RectTransform::Of(v)->ScreenCorners();
        const auto cell = GameObject::Find(name)->GetComponent<RectTransform>()->ScreenCorners();
        return cell[0].y >= view[0].y - 0.5f && cell[3].y <= view[3].y + 0.5f;
    };

    Press(Key::Down);
    ASSERT_EQ(Focused(), "Cell0");
    EXPECT_EQ(list->offset(), 0.0f);
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Cell4");
    EXPECT_EQ(list->offset(), 0.0f) << "the third row is in view already";
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Cell7");
    EXPECT_TRUE(inView("Cell7"));
    EXPECT_NEAR(list->offset(), 200.0f, 0.5f) << "the fourth row just in at the bottom";
    for (int i = 0; i < 5; ++i) Press(Key::Down);
    EXPECT_EQ(Focused(), "Cell11");
    EXPECT_NEAR(list->offset(), list->maxOffset(), 0.5f);
    for (int i = 0; i < 5; ++i) Press(Key::Up);
    EXPECT_EQ(Focused(), "Cell1");
    EXPECT_NEAR(list->offset(), 0.0f, 0.5f);
    EXPECT_TRUE(inView("Cell1"));

    // The wheel takes the list away from the focus and hides it; the next
    // key brings both back.
    script.Scroll(RectTransform::Of(v)->ScreenCenter(), -3.0f);
    world.RunFrames(120);
    EXPECT_FALSE(ui->focus.shown());
    ASSERT_FALSE(inView("Cell1"));
    Press(Key::Up);
    EXPECT_TRUE(ui->focus.shown());
    EXPECT_EQ(Focused(), "Cell1");
    EXPECT_TRUE(inView("Cell1"));
}

}  // namespace
