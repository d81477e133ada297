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
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using glm::vec2;

// A 1080 × 1920 canvas on a 540 × 960 screen (half a pixel per unit) with a
// list 600 units tall in its middle: 20 cells of 200 in 2 columns, 2110 units
// of content, so 1510 units to scroll.
class ScrollListTest : public UiWorldTest {
protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        GameObject* c = MakeCanvas()->gameObject();
        GameObject* v = GameObject::Create("List", c->transform());
        v->AddComponent<engine::Image>();
        v->AddComponent<engine::RectMask>();
        RectTransform::Of(v)->sizeDelta = {800.0f, 600.0f};
        GameObject* body = GameObject::Create("Content", v->transform());
        RectTransform* rt = RectTransform::Of(body);
        rt->anchorMin = {0.0f, 1.0f};
        rt->anchorMax = {1.0f, 1.0f};
        rt->pivot = {0.5f, 1.0f};
        rt->sizeDelta = {0.0f, 0.0f};
        grid = body->AddComponent<engine::GridLayout>();
        grid->columns = 2;
        grid->cellHeight = 200.0f;
        for (int i = 0; i < 20; ++i) {
            GameObject* cell = GameObject::Create("Cell", body->transform());
            cell->AddComponent<engine::Image>();
            auto* b = cell->AddComponent<engine::Button>();
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        list = v->AddComponent<engine::ScrollRect>();
        list->content = rt;
        world.RunFrames(1);
    }
    // The first cell's centre on screen: the list's top edge is at 630 px.
    vec2 FirstCell() const { return {270.0f - 100.0f, 630.0f - 55.0f}; }

    engine::ScrollRect* list = nullptr;
    engine::GridLayout* grid = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollListTest, TheGridHoldsEveryCellAndSkipsHiddenOnes) {
    EXPECT_FLOAT_EQ(list->maxOffset(), 2110.0f - 600.0f);
    list->content->transform()->Children()[19]->gameObject()->SetActive(false);
    list->content->transform()->Children()[18]->gameObject()->SetActive(false);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(list->maxOffset(), 1900.0f - 600.0f);
    // Cell 3 sits in the second row's right column.
    RectTransform* third = RectTransform::Of(list->content->transform()->Children()[3]->gameObject());
    EXPECT_FLOAT_EQ(third->anchoredPosition().x, 10.0f + 385.0f + 10.0f);
    EXPECT_FLOAT_EQ(third->anchoredPosition().y, -220.0f);
}

TEST_F(ScrollListTest, ATapClicksTheCellADragScrollsAndClicksNothing) {
    script.Tap(FirstCell());
    world.RunFrames(3);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_EQ(list->offset(), 0.0f);

    clicked.clear();
    // 100 px up at half a pixel per unit: the content follows by 200 units,
    // less the threshold the press had to cross before it counted as a drag.
    script.Drag(FirstCell(), FirstCell() + vec2(0.0f, 100.0f), 10);
    world.RunFrames(11);
    EXPECT_TRUE(list->dragging());
    EXPECT_NEAR(list->offset(), (100.0f - 20.0f) * 2.0f, 12.0f);
    script.Release(FirstCell() + vec2(0.0f, 100.0f));
    world.RunFrames(1);
    EXPECT_TRUE(clicked.empty());
    const float letGo = list->offset();
    EXPECT_GT(list->velocity(), 0.0f);
    world.RunFrames(30);
    EXPECT_GT(list->offset(), letGo) << "glides on after the release";
    world.RunFrames(600);
    EXPECT_EQ(list->velocity(), 0.0f) << "and comes to rest";
}

TEST_F(ScrollListTest, TheListStopsAtBothEnds) {
    // A fling far past the end, then far past the start.
    script.Drag(FirstCell(), FirstCell() + vec2(0.0f, 400.0f), 2);
    script.Release(FirstCell() + vec2(0.0f, 400.0f));
    world.RunFrames(300);
    EXPECT_FLOAT_EQ(list->offset(), list->maxOffset());
    script.Drag(FirstCell(), FirstCell() - vec2(0.0f, 400.0f), 2);
    script.Release(FirstCell() - vec2(0.0f, 400.0f));
    world.RunFrames(300);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
}

TEST_F(ScrollListTest, TheWheelGlidesOneStepPerNotchOverTheListOnly) {
    struct Case {
        vec2 at;
        float notches, travel;
    };
    const Case cases[] = {
        {{270.0f, 480.0f}, -2.0f, 240.0f},  // over the list, towards its end
        {{270.0f, 900.0f}, -2.0f, 0.0f},    // above the list
        {{10.0f, 480.0f}, -2.0f, 0.0f},     // beside it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        list->SetOffset(0.0f);
        script.Scroll(c.at, c.notches);
        world.RunFrames(1);
        if (c.travel > 0.0f) {
            EXPECT_GT(list->velocity(), 0.0f) << "a glide, not a jump";
        }
        world.RunFrames(900);
        EXPECT_NEAR(list->offset(), c.travel, 3.0f);
    }
}

TEST_F(ScrollListTest, CellsOutsideTheListAreNeitherDrawnNorHit) {
    ui->draw = true;
    // The fifth row (cells 8 and 9) lies below the list's bottom edge at 330 px.
    RectTransform* hidden = RectTransform::Of(list->content->transform()->Children()[8]->gameObject());
    const vec2 below = hidden->ScreenCenter();
    ASSERT_LT(below.y, 330.0f);
    EXPECT_EQ(ui->Raycast(below), nullptr);
    script.Tap(below);
    world.RunFrames(3);
    EXPECT_TRUE(clicked.empty());

    engine::Overlay2D::Clear();
    world.RunFrames(1);
    int clippedCells = 0;
    for (const engine::OverlayQuad& q : engine::Overlay2D::Quads()) {
        if (!q.clip) continue;
        ++clippedCells;
        EXPECT_FLOAT_EQ(q.clip->y, 330.0f);
        EXPECT_FLOAT_EQ(q.clip->height, 300.0f);
    }
    EXPECT_GT(clippedCells, 0);

    // Scrolled by two rows it is inside and takes the tap.
    list->SetOffset(420.0f);
    world.RunFrames(1);
    script.Tap(hidden->ScreenCenter());
    world.RunFrames(3);
    EXPECT_EQ(clicked, std::vector<int>{8});
}

}  // namespace
