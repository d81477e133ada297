/*
 * Checks that a tap on the screen reaches the world button under it, and when it must not. The
 * fixture aims the camera, builds buttons with trigger boxes and counting handlers, and turns
 * world points into screen points for the simulated input. Stepping the game then delivers the
 * tap, after which the counters are compared. Cases cover the five button kinds, things in the
 * way, reach, missing or added handlers, quick clicks and the interface on top.
 */
#include <functional>
#include <string>

#include "HuntTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonDoor.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/ButtonVent.h"

namespace {

using game::ActionButton;

struct FamilyCase {
    const char* name;
    std::function<ActionButton*(engine::GameObject*)> add;
    // True when a tap runs just the handler of the button hit; false when it also runs those of
    // the other buttons of the same kind.
    bool tapRunsOnlyThatButton;
};

// Gives every kind the same signature, returning the common base, so the table can hold them as
// plain functions.
template <class T>
ActionButton* AddButton(engine::GameObject* object) {
    return object->AddComponent<T>();
}

class ButtonTest : public HuntTest {
protected:
    ButtonTest() { Aim({0, 6, -10}, {0, 0, 0}); }

    // A button object tagged for its kind, with a small box to hit.
    ActionButton* Button(const FamilyCase& c, const glm::vec3& at, int& clicks) {
        engine::GameObject* object = engine::GameObject::Create(c.name);
        object->transform()->SetPosition(at);
        ActionButton* button = c.add(object);
        object->tag = std::string(button->ButtonTag());
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = glm::vec3(0.6f);
        // Holds the caller's counter by reference, so the counter must outlive any step in which
        // the button can still be tapped.
        button->OnClick = [&clicks] { ++clicks; };
        return button;
    }
    void TapAt(const glm::vec3& point) {
        input.Tap(ScreenOf(point));
        // Several frames, unlike the single step that follows input.Click further down, where
        // press and release share one frame.
        Step(3);
    }
};

class FamilyTest : public ButtonTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FamilyTest, ATapOnOneOfTwoButtonsRunsTheHandlersOfItsKind) {
    const FamilyCase& c = GetParam();
    int left = 0, right = 0;
    Button(c, {-2, 0, 0}, left);
    Button(c, {2, 0, 0}, right);
    Step();

    TapAt({-2, 0, 0});

    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, c.tapRunsOnlyThatButton ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Members, FamilyTest,
    ::testing::Values(FamilyCase{"ButtonKill", AddButton<game::ButtonKill>, true},
                      FamilyCase{"ButtonBroom", AddButton<game::ButtonBroom>, true},
                      FamilyCase{"ButtonVent", AddButton<game::ButtonVent>, false},
                      FamilyCase{"ButtonDoor", AddButton<game::ButtonDoor>, false},
                      FamilyCase{"ButtonLightOff", AddButton<game::ButtonLightOff>, false}),
    [](const auto& info) { return std::string(info.param.name); });

const FamilyCase KILL{"ButtonKill", AddButton<game::ButtonKill>, true};

TEST_F(ButtonTest, ATapThatHitsSomethingElseFirstDoesNothing) {
    int clicks = 0;
    Button(KILL, {0, 0, 0}, clicks);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The line from the camera at (0, 6, -10) to the origin is at height 1.8 where z is -3, and
    // the wall spans -1.4 to 2.6 there, so it is hit first.
    wall->transform()->SetPosition({0, 0.6f, -3});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
    Step();

    TapAt({0, 0, 0});

    EXPECT_EQ(clicks, 0);
}

// With the camera at z = -10 the buttons are about 95 and 105 units away, so the reach must lie
// between. The far one sits 3 higher, which keeps the near one out of its line.
TEST_F(ButtonTest, AButtonBeyondTheRayLengthIsOutOfReach) {
    int near = 0, far = 0;
    Aim({0, 0, -10}, {0, 0, 0});
    Button(KILL, {0, 0, 85}, near);
    Button(KILL, {0, 3, 95}, far);
    Step();

    TapAt({0, 0, 85});
    TapAt({0, 3, 95});

    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 0);
}

TEST_F(ButtonTest, WithoutAHandlerATapIsIgnoredAndAVentButtonRunsEveryAddedHandler) {
    int kills = 0, vents = 0;
    ActionButton* kill = Button(KILL, {-2, 0, 0}, kills);
    ActionButton* vent = Button({"ButtonVent", AddButton<game::ButtonVent>, false}, {2, 0, 0}, vents);
    kill->OnClick = nullptr;
    // Adds a second handler beside the counting one, so a single tap gives 1 + 10 = 11.
    vent->OnClick += [&vents] { vents += 10; };
    Step();

    TapAt({-2, 0, 0});
    TapAt({2, 0, 0});

    EXPECT_EQ(kills, 0);
    EXPECT_EQ(vents, 11);
}

// A click whose press and release fall within one frame is a tap like any.
TEST_F(ButtonTest, APressAndReleaseWithinOneFrameReachesTheButton) {
    int clicks = 0;
    Button(KILL, {0, 0, 0}, clicks);
    Step();

    input.Click(ScreenOf({0, 0, 0}));
    Step();

    EXPECT_EQ(clicks, 1);
}

// What the interface takes never reaches the world: a press on a screen
// button over the world's one, and any press while a popup is open.
TEST_F(ButtonTest, APressTheInterfaceTakesDoesNotReachTheWorld) {
    int clicks = 0;
    Button(KILL, {0, 0, 0}, clicks);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* face = engine::GameObject::Create("Screen button", canvas->transform());
    face->AddComponent<engine::Image>();
    face->AddComponent<engine::Button>();
    auto* rect = engine::RectTransform::Of(face);
    rect->sizeDelta = glm::vec2(80.0f);
    rect->SetScreenPosition(ScreenOf({0, 0, 0}));
    // The popup starts inactive, so the first tap tests the screen button alone. The button is
    // then switched off before the popup opens, which leaves the popup as the one thing that can
    // take the second tap.
    engine::GameObject* popup = engine::GameObject::Create("Popup", canvas->transform());
    popup->AddComponent<engine::Modal>();
    popup->SetActive(false);
    Step();

    TapAt({0, 0, 0});
    face->SetActive(false);
    popup->SetActive(true);
    TapAt({0, 0, 0});
    EXPECT_EQ(clicks, 0);

    // With both out of the way the same tap must count, which proves that the earlier ones were
    // held back and did not simply miss.
    popup->SetActive(false);
    TapAt({0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
