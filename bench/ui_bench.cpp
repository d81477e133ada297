/*
 * Times two pieces of UI work on the CPU, without opening a window. The first benchmark builds a
 * canvas of cells once, then steps the whole world per iteration, with scripted taps going in
 * through the input system and overlay quads coming out. The second skips the world and calls the
 * text layout directly on a fixed string.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Overlay2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

// One frame of a shop-sized screen: 120 cells, each a button with an icon
// and a price label; the event system, layout and quad queue, no GPU.
static void BM_UiFrameShopScreen(benchmark::State& state) {
    engine::World world;
    engine::ScriptedInput script;
    world.AddSystem<engine::InputSystem>().AddSource(&script);
    world.AddSystem<engine::UiSystem>();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    for (int i = 0; i < 120; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Cell", root->transform());
        cell->AddComponent<engine::Image>();
        auto* rt = engine::RectTransform::Of(cell);
        // Five columns 200 apart and 24 rows 70 apart: cell 7 lands at (0, -730) and the last,
        // 119, at (400, 810). At 180 by 60 the cells never overlap.
        rt->SetAnchoredPosition({-400.0f + 200.0f * float(i % 5), -800.0f + 70.0f * float(i / 5)});
        rt->sizeDelta = {180.0f, 60.0f};
        cell->AddComponent<engine::Button>();
        auto* icon = engine::GameObject::Create("Icon", cell->transform())->AddComponent<engine::Image>();
        icon->rectTransform()->sizeDelta = {40.0f, 40.0f};
        auto* price = engine::GameObject::Create("Price", cell->transform())->AddComponent<engine::Text>();
        price->rectTransform()->Stretch();
        price->text = std::to_string(100 * i);
        price->fontSize = 28;
    }
    int frame = 0;
    for (auto _ : state) {
        // Taps go in on even frames only, so the average mixes frames with and without a new tap.
        if (frame++ % 2 == 0) script.Tap({270.0f, 480.0f});
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine::Overlay2D::Quads().size());
        // Nothing here draws the queue, so it is emptied by hand before the next frame adds its
        // quads.
        engine::Overlay2D::Clear();
    }
}
BENCHMARK(BM_UiFrameShopScreen);

// Setting a changing label from scratch, as a money count-up does every frame.
static void BM_TextLayoutFortyCharacters(benchmark::State& state) {
    // Fetched outside the loop, so that getting the font is not part of the measured time.
    engine::Font& font = engine::Font::Default();
    engine::TextStyle style;
    style.fontSize = 32;
    const std::string text = "LEVEL 42  +1250 money  bonus 43.27% ok";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextLayout::Layout(font, text, style, {600.0f, 200.0f}, 1.0f, true));
}
BENCHMARK(BM_TextLayoutFortyCharacters);

BENCHMARK_MAIN();
