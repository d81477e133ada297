// The item shop of the persistent hierarchy at 540 × 960: building every
// cell (one a frame, as the start-up does) and a frame of the open shop
// with its live preview turning, with heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/AllocationCounter.h"
#include "content/models/Equipment.h"
#include "content/scenes/ShopView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/services/Json.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/screens/ItemShopManager.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

// The persistent hierarchy's shop and pools; the caller steps the world.
game::ItemShopManager* Shop(engine::World& world, const game::ListItemData& hats, const game::ListItemData& skins,
                            const game::ListItemData& pets) {
    world.AddSystem<engine::UiSystem>();
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* manager = root->AddComponent<game::GameManager>();
    manager->SetEnabled(false);
    content::Equipment::Stock(*manager, root->transform(), hats, skins, pets);
    manager->listHat = hats;
    manager->listSkin = skins;
    manager->listPet = pets;
    return content::ShopView::Build(*manager, root->transform());
}

// Every cell of the three lists, from the start of the routine to the last.
void BM_BuildShopCells(benchmark::State& state) {
    const auto hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    const size_t cells = hats.data.size() + skins.data.size() + pets.data.size();
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    for (auto _ : state) {
        state.PauseTiming();
        engine::World world;
        game::ItemShopManager* shop = Shop(world, hats, skins, pets);
        world.Step(DT);
        state.ResumeTiming();
        shop->InitItem();
        for (size_t i = 0; i < cells; ++i) world.Step(DT);
        shop->Show();
        benchmark::DoNotOptimize(shop->contentSkins->ChildCount());
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BuildShopCells)->Unit(benchmark::kMillisecond);

// One frame of the open shop: the cells' updates, the lists' layout and
// scrolling, every overlay quad queued and the preview turning; with a GPU
// (state.range(0) 1) the frame is drawn too, the preview into its texture.
void BM_OpenShopFrame(benchmark::State& state) {
    const auto hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    const bool drawn = state.range(0) != 0;
    std::unique_ptr<engine::Window> window;
    if (drawn) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Window::Options options;
        options.offscreen = true;
        options.vsync = false;
        window = engine::Window::Open(options);
        if (!window) {
            state.SkipWithError("no OpenGL 3.3 core context");
            return;
        }
    }
    engine::Screen::SetSize(540, 960);
    engine::World world;
    game::ItemShopManager* shop = Shop(world, hats, skins, pets);
    // After the UI, which queues the overlay it draws.
    if (drawn) world.AddSystem<engine::RenderSystem>(true);
    shop->InitItem();
    for (int i = 0; i < 80; ++i) world.Step(DT);
    shop->Show();
    for (int i = 0; i < 30; ++i) {
        world.Step(DT);
        engine::Overlay2D::Clear();
    }
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        world.Step(DT);
        benchmark::DoNotOptimize(engine::Overlay2D::Quads().size());
        engine::Overlay2D::Clear();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenShopFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
