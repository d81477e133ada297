/*
 * Steps a small world frame by frame to check the parts that fit the game to its window: the
 * persistent root, the canvas scaling, the safe area and the frame rate label. Each test builds
 * its own objects, changes the screen or loads a scene, calls Step so that the components react,
 * and then reads their state. Two checks call static functions directly with plain numbers
 * instead. Time and Screen are shared by the whole process, so the fixture resets the first before
 * each test and restores the second after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FPSDisplay.h"
#include "game/core/ObjectDontDestroy.h"
#include "game/core/SafeAreaCanvas.h"
#include "game/core/ScaleCanvas.h"

namespace {

using game::ScaleCanvas;

class FrameTest : public ::testing::Test {
protected:
    engine::World world;

    FrameTest() { engine::Time::Reset(); }
    ~FrameTest() override {
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetEmulatedSafeArea(false);
    }
};

// A second persistent root, arriving with a later scene, removes itself:
// there is only ever one game manager's hierarchy.
TEST_F(FrameTest, OnlyTheFirstPersistentRootSurvivesSceneLoads) {
    // Every load of Splash creates another Root, which is how the duplicate arises below.
    world.RegisterScene("Splash", [] { engine::GameObject::Create("Root")->AddComponent<game::ObjectDontDestroy>(); });
    world.RegisterScene("Level_1", [] {});
    world.LoadScene("Splash");
    world.Step(1.0f / 60.0f);
    world.LoadScene("Level_1");
    world.Step(1.0f / 60.0f);
    // Found after Level_1 has replaced Splash, so the root has already survived one load; the
    // pointer is kept to tell it from the newcomer.
    engine::GameObject* first = engine::GameObject::Find("Root");
    ASSERT_NE(first, nullptr);
    world.LoadScene("Splash");
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.FindObjectsOfType<game::ObjectDontDestroy>(true).size(), 1u);
    // One survivor is not enough: it must be the old object, or whatever the first root holds
    // would be lost.
    EXPECT_EQ(engine::GameObject::Find("Root"), first);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct MatchCase {
    const char* name;
    glm::vec2 base;
    glm::vec2 screen;
    float match;  // the scene's own setting is 0.5
};

class ScaleCanvasTest : public FrameTest, public ::testing::WithParamInterface<MatchCase> {};

// More elongated than the base: match its short side; otherwise the scene's
// setting, and a screen turned the other way is compared as it stands.
TEST_P(ScaleCanvasTest, MatchesTheShortSideOfAScreenMoreElongatedThanTheBase) {
    const MatchCase& c = GetParam();
    EXPECT_FLOAT_EQ(ScaleCanvas::MatchFor(c.base, c.screen, 0.5f), c.match);
}

// A match of 0 follows the width and 1 the height. The base 16:9 is about 1.78: a 2200x1000 screen
// is 2.2, more elongated, so its height is matched, while 1024x768 is 1.33 and keeps 0.5. For the
// base 9:16, 1080x2400 is 0.45 against 0.56, so the width is matched. A square base has no long
// side, and even a tall phone keeps the setting.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScaleCanvasTest,
    ::testing::Values(MatchCase{"LandscapeBaseWideScreen", {16, 9}, {2200, 1000}, 1.0f},
                      MatchCase{"LandscapeBaseSameShape", {16, 9}, {1920, 1080}, 0.5f},
                      MatchCase{"LandscapeBaseSquarerScreen", {16, 9}, {1024, 768}, 0.5f},
                      MatchCase{"LandscapeBasePortraitScreen", {16, 9}, {540, 960}, 0.5f},
                      MatchCase{"PortraitBaseTallPhone", {9, 16}, {1080, 2400}, 0.0f},
                      MatchCase{"PortraitBaseSameShape", {9, 16}, {540, 960}, 0.5f},
                      MatchCase{"PortraitBaseLandscapeWindow", {9, 16}, {1280, 720}, 0.5f},
                      MatchCase{"SquareBase", {1, 1}, {1080, 2400}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The scaler follows the window as it changes shape, back to the scene's
// setting too.
TEST_F(FrameTest, TheScalerFollowsTheWindowAsItChangesShape) {
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    // The scene's setting is 1 here, so it can be told from the 0 that the tall screen calls for.
    scaler->matchWidthOrHeight = 1.0f;
    object->AddComponent<ScaleCanvas>()->baseAspectRatio = {9.0f, 16.0f};
    // The tall screen comes first, so its 0 overwrites the setting. The next two shapes then pass
    // only if the original 1 was remembered rather than read back from the scaler.
    for (const auto& [size, match] : {std::pair{glm::ivec2{1080, 2400}, 0.0f}, std::pair{glm::ivec2{1280, 720}, 1.0f},
                                      std::pair{glm::ivec2{540, 960}, 1.0f}}) {
        engine::Screen::SetSize(size.x, size.y);
        world.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, match) << size.x << "x" << size.y;
    }
}

TEST_F(FrameTest, TheSafeAreaFillsAFullScreenAndKeepsClearOfTheEmulatedNotch) {
    // An area equal to the whole screen needs no offsets, whatever the canvas size.
    const auto full = game::SafeAreaCanvas::OffsetsFor({540, 960}, {0, 0, 540, 960}, {1080, 1920});
    EXPECT_EQ(full.min, glm::vec2(0.0f));
    EXPECT_EQ(full.max, glm::vec2(0.0f));

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    engine::GameObject* safe = engine::GameObject::Create("SafeArea", canvas->transform());
    safe->AddComponent<game::SafeAreaCanvas>();
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        engine::Screen::SetSize(size.x, size.y);
        engine::Screen::SetEmulatedSafeArea(true);
        world.Step(1.0f / 60.0f);
        world.Step(1.0f / 60.0f);  // fitted again, from the same size: no shrinking twice
        // Corner 0 is compared with the low edges of the area and corner 2 with the high ones, so
        // the two together pin down the whole rectangle.
        const auto corners = engine::RectTransform::Of(safe)->ScreenCorners();
        const engine::Rect area = engine::Screen::safeArea();
        EXPECT_NEAR(corners[0].x, area.x, 0.01f);
        EXPECT_NEAR(corners[0].y, area.y, 0.01f);
        EXPECT_NEAR(corners[2].x, area.xMax(), 0.01f);
        EXPECT_NEAR(corners[2].y, area.yMax(), 0.01f);
        engine::Screen::SetEmulatedSafeArea(false);
        // With the emulation off, the top edge must return to the full height, so the earlier
        // offsets may not linger.
        world.Step(1.0f / 60.0f);
        EXPECT_NEAR(engine::RectTransform::Of(safe)->ScreenCorners()[2].y, static_cast<float>(size.y), 0.01f);
    }
}

// The rate of this frame, a whole number; a frame of no time keeps the last.
TEST_F(FrameTest, TheFrameRateShowsAWholeNumberAtTheTopLeftAndSurvivesAFrameOfNoTime) {
    auto* display = engine::GameObject::Create("FPSDisplay")->AddComponent<game::FPSDisplay>();
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(display->fps, 60.0f);
    ASSERT_EQ(engine::Gui::Labels().size(), 1u);
    const engine::Gui::LabelCall label = engine::Gui::Labels()[0];
    EXPECT_EQ(label.text, "60");
    // Two hundredths of the screen height in whole numbers: 1920 / 100 gives 19.
    EXPECT_EQ(label.style.fontSize, 960 * 2 / 100);
    // The y axis points up, so the label's top edge lies at 960, the height of the screen.
    EXPECT_FLOAT_EQ(label.rect.y + label.rect.height, 960.0f);
    EXPECT_FLOAT_EQ(label.rect.x, 0.0f);
    // The rate is one divided by the frame's time, which a step of zero cannot give, so 60 must
    // stay.
    world.Step(0.0f);
    EXPECT_FLOAT_EQ(display->fps, 60.0f);
    // The rate jumps straight from 60 to 300, which shows that it is not averaged over frames.
    world.Step(1.0f / 300.0f);
    EXPECT_FLOAT_EQ(display->fps, 300.0f);
}

}  // namespace
