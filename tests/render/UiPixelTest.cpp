/*
 * These tests draw real frames with OpenGL and read the pixels back. SetUp builds a world with a
 * black main camera and an overlay canvas; a test adds widgets, calls Frame to step the world and
 * copy the screen, and samples single pixels. Coordinates start at the bottom left with y up, the
 * same for widgets and for GetPixel. Samples keep a pixel or more away from edges, and the limits
 * of 240 and 10 leave room for rounding in the colours.
 */
#include <memory>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using rendertest::HEIGHT;
using rendertest::Luminance;
using rendertest::WIDTH;

// The UI queues its quads in the Render hook before the RenderSystem draws
// them, so this world adds the UiSystem first.
class UiPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, but TearDown still runs; world is
        // null then and resetting it does nothing.
        if (!rendertest::SharedWindow()) GTEST_SKIP() << "no OpenGL 3.3 core context";
        engine::Screen::SetSize(WIDTH, HEIGHT);
        world = std::make_unique<engine::World>();
        world->AddSystem<engine::UiSystem>();
        render = &world->AddSystem<engine::RenderSystem>(true);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();  // 1 unit = 1 pixel
    }
    void TearDown() override { world.reset(); }

    // A widget of the given screen rectangle on the overlay canvas.
    template <class W>
    W* Make(float x, float y, float w, float h) {
        GameObject* o = GameObject::Create("Widget", canvas->transform());
        RectTransform* rt = RectTransform::Of(o);
        // With anchors and pivot at zero, x and y are the widget's bottom-left corner in pixels,
        // so the tests can compare them directly with sampled positions.
        rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
        rt->SetAnchoredPosition({x, y});
        rt->sizeDelta = {w, h};
        return o->AddComponent<W>();
    }
    // One step queues and draws the interface; the read-back comes after it, so the image shows
    // the frame just run.
    std::shared_ptr<engine::Texture> Frame() {
        world->Step(1.0f / 60.0f);
        return render->ReadScreen();
    }

    std::unique_ptr<engine::World> world;
    // This points at the system inside world, so it is valid only until TearDown resets world.
    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(UiPixelTest, HorizontalFillAtPointThreeColoursTheLeftThirtyPercent) {
    auto* bar = Make<engine::Image>(8, 50, 80, 20);
    bar->color = {1, 0, 0, 1};
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    // 0.3 of 80 pixels is 24. The samples at 30 and 34 stay two pixels clear of the edge at 32.
    bar->fillAmount = 0.3f;  // x 8 to 32
    const auto image = Frame();
    for (int x : {9, 20, 30}) EXPECT_GT(image->GetPixel(x, 60).r, 240) << x;
    for (int x : {34, 50, 86}) EXPECT_LT(image->GetPixel(x, 60).r, 10) << x;
    EXPECT_LT(image->GetPixel(20, 72).r, 10);  // above the bar
}

// A square icon, red on its left and green on its right, in a wide
// rectangle: it stays square, in the middle, and shows whole.
TEST_F(UiPixelTest, AnImageThatKeepsItsShapeIsCentredWholeAndUnstretched) {
    auto square = std::make_shared<engine::Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) square->SetPixel(x, y, x < 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255));
    // Each texel covers 5 pixels here, so smooth filtering would blend red into green around the
    // middle at x 48. Pixel 46 would be about a fifth green, with red near 204, and fail the limit
    // of 240.
    square->filterMode = engine::FilterMode::Point;
    auto* icon = Make<engine::Image>(8, 50, 80, 20);  // x 8 to 88
    icon->sprite = std::make_shared<engine::Sprite>("Square", square);
    // The height of 20 limits the square, and the 60 pixels left over are split evenly: 8 + 30 =
    // 38.
    icon->preserveAspect = true;  // x 38 to 58
    const auto image = Frame();
    for (int x : {39, 46}) EXPECT_GT(image->GetPixel(x, 60).r, 240) << x;
    for (int x : {50, 57}) EXPECT_GT(image->GetPixel(x, 60).g, 240) << x;
    // These points are inside the widget's rectangle but beside the square, two on each side, so a
    // stretched icon would colour them.
    for (int x : {12, 34, 62, 84}) {
        EXPECT_LT(image->GetPixel(x, 60).r, 10) << x;
        EXPECT_LT(image->GetPixel(x, 60).g, 10) << x;
    }
}

TEST_F(UiPixelTest, TextIsDrawnInsideItsRectangle) {
    struct Case {
        engine::TextAnchor alignment;
        float x, y, w, h;
    };
    for (const Case& c : {Case{engine::TextAnchor::MiddleCenter, 10, 40, 76, 40},
                          Case{engine::TextAnchor::UpperLeft, 4, 90, 60, 30}}) {
        auto* label = Make<engine::Text>(c.x, c.y, c.w, c.h);
        label->text = "W8W";
        label->fontSize = 20;
        label->color = {1, 1, 1, 1};
        label->alignment = c.alignment;
        const auto image = Frame();
        int inside = 0, outside = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                // Pixels darker than half are skipped, so faint smoothed glyph edges count neither
                // as inside nor as outside.
                if (Luminance(image->GetPixel(x, y)) < 128.0f) continue;
                // The lower bounds allow one extra pixel for glyph edges that fall between pixels.
                const bool in = x >= c.x - 1 && x <= c.x + c.w && y >= c.y - 1 && y <= c.y + c.h;
                ++(in ? inside : outside);
            }
        // A blank frame would have nothing outside either, so some lit pixels are required inside.
        EXPECT_GT(inside, 60);
        EXPECT_EQ(outside, 0);
        // The label must go before the next case, or its pixels would count as outside the new
        // rectangle.
        engine::Destroy(label->gameObject());
    }
}

TEST_F(UiPixelTest, WorldSpaceCanvasIsDrawnWhereTheCameraSeesIt) {
    GameObject* board = GameObject::Create("Billboard");
    board->transform()->SetPosition({2, 1, 0});
    board->transform()->SetLocalScale(glm::vec3(0.01f));  // 100 units a metre
    auto* worldCanvas = board->AddComponent<engine::Canvas>();
    worldCanvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    // 60 units at a scale of 0.01 make a board 0.6 across in the world. The second sample, 0.6
    // above the centre, is therefore clear of its top edge.
    RectTransform::Of(board)->sizeDelta = {60, 60};
    auto* icon = GameObject::Create("Icon", board->transform())->AddComponent<engine::Image>();
    icon->rectTransform()->Stretch();
    icon->color = {0, 1, 0, 1};

    const glm::vec3 at = camera->WorldToScreenPoint({2, 1, 0});
    const auto image = Frame();
    EXPECT_GT(image->GetPixel(int(at.x), int(at.y)).g, 240);
    const glm::vec3 beside = camera->WorldToScreenPoint({2, 1.6f, 0});
    EXPECT_LT(image->GetPixel(int(beside.x), int(beside.y)).g, 10);
}

// The focus frame rings the focused button, in its canvas's units, over
// that canvas and under one drawn later.
TEST_F(UiPixelTest, TheFocusFrameRingsTheFocusedButtonUnderLaterCanvases) {
    auto* face = Make<engine::Image>(20, 40, 40, 20);
    face->color = {0, 0, 1, 1};
    face->gameObject()->AddComponent<engine::Button>();
    // The two sizes add up to 6 pixels around a button that spans 20 to 60 by 40 to 60, so the
    // frame's outer edge runs from 14 to 66 across and from 34 to 66 up. The samples at x 15, y 35
    // and y 64 lie just inside it.
    engine::UiSystem::Current()->focus.look = {{1, 0, 0, 1}, 4.0f, 2.0f};
    auto* over = GameObject::Create("Over")->AddComponent<engine::Canvas>();
    over->sortingOrder = 1;
    GameObject* cover = GameObject::Create("Cover", over->transform());
    RectTransform* rt = RectTransform::Of(cover);
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
    // The cover starts at x 50, so it hides the right side of the frame and leaves the top, bottom
    // and left to be sampled.
    rt->SetAnchoredPosition({50, 0});
    rt->sizeDelta = {46, 128};
    cover->AddComponent<engine::Image>()->color = {0, 1, 0, 1};
    engine::Input::SetKey(engine::Key::Down, true);  // the first key shows the focus
    Frame();
    // This world has no InputSystem, so the test moves the input on to the next frame itself. The
    // key is released too, because the input state is shared by the whole program and would
    // otherwise stay held for later tests.
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::Key::Down, false);
    const auto image = Frame();
    EXPECT_GT(image->GetPixel(40, 64).r, 240) << "the frame's top bar";
    EXPECT_GT(image->GetPixel(40, 35).r, 240) << "its bottom bar";
    EXPECT_GT(image->GetPixel(15, 50).r, 240) << "its left bar";
    EXPECT_GT(image->GetPixel(40, 50).b, 240) << "the button inside";
    EXPECT_LT(image->GetPixel(40, 50).r, 10);
    EXPECT_LT(image->GetPixel(40, 61).r, 10) << "the padding keeps clear of the button";
    EXPECT_GT(image->GetPixel(62, 50).g, 240) << "the right bar lies under the later canvas";
    EXPECT_LT(image->GetPixel(62, 50).r, 10);
    EXPECT_LT(image->GetPixel(40, 90).r, 10);
}

// A second camera, far from the first, sees a red card over its green
// background: the card fills the upper half of its view. The image shows
// that view the right way up, inside its rectangle only, at the
// rectangle's size in pixels, and the camera draws nothing on the screen.
TEST_F(UiPixelTest, ACameraImageShowsItsCameraUprightAndOnlyThere) {
    GameObject* eye = GameObject::Create("Stage Camera");
    // The stage stands 100 units to the side of the main camera, whose own view must not take in
    // the card.
    eye->transform()->SetPosition({100, 0, -2});
    auto* stage = eye->AddComponent<engine::Camera>();
    stage->clearFlags = engine::CameraClearFlags::SolidColor;
    stage->backgroundColor = {0, 1, 0, 1};
    stage->fieldOfView = 90.0f;
    auto red = std::make_shared<engine::Material>(engine::MaterialKind::Unlit);
    red->SetColor({1, 0, 0, 1});
    GameObject* card = GameObject::Create("Card");
    // The camera is 2 away and sees 90 degrees, so its view reaches 2 up and 2 down. The card is 3
    // high around 1.5 and so runs from 0 to 3, covering the upper half exactly from the middle
    // line.
    card->transform()->SetPosition({100, 1.5f, 0});
    card->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Quad(8.0f, 3.0f), red);
    auto* image = Make<engine::CameraImage>(20, 30, 40, 50);
    image->SetCamera(*stage);

    for (int frame = 0; frame < 2; ++frame) {  // the second frame draws into the texture it has
        const auto screen = Frame();
        // One unit is one pixel on this canvas, so the texture must be exactly as large as the
        // widget.
        EXPECT_EQ(image->texture()->width(), 40);
        EXPECT_EQ(image->texture()->height(), 50);
        // The widget spans y 30 to 80 with its middle at 55, so 72 is in the red half and 40 in
        // the green. An upside-down image would swap them.
        const glm::u8vec4 top = screen->GetPixel(40, 72), bottom = screen->GetPixel(40, 40);
        EXPECT_GT(top.r, 240) << frame;
        EXPECT_LT(top.g, 10) << frame;
        EXPECT_GT(bottom.g, 240) << frame;
        EXPECT_LT(bottom.r, 10) << frame;
        // One point on each side of the widget. If the stage camera also drew on the screen, its
        // green background would show up among them; the main camera leaves them black.
        for (glm::ivec2 outside : {glm::ivec2(10, 40), glm::ivec2(70, 40), glm::ivec2(40, 90), glm::ivec2(40, 20)})
            EXPECT_LT(screen->GetPixel(outside.x, outside.y).g, 10) << outside.x << "," << outside.y;
    }
}

}  // namespace
