// What the game's content costs to make: the persistent hierarchy built at
// start (the ship's rooms, the equipment pools with their icons), a figure,
// and the level tools.
#include <benchmark/benchmark.h>

#include <string>

#include "content/levels/LevelChecker.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelGenerator.h"
#include "content/models/CrewFigure.h"
#include "content/models/Equipment.h"
#include "content/scenes/ShipRooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/services/Json.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/core/ListItemData.h"

namespace {

// Text that cannot be read falls back to an empty string and text that does not parse to a default
// list, so a failed load raises no error here.
game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

// Create is handed no world, so each caller has its World alive first. The manager is disabled
// before any frame is stepped and serves as the holder of the lists the builders fill.
game::GameManager* Manager() {
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* manager = root->AddComponent<game::GameManager>();
    manager->SetEnabled(false);
    return manager;
}

void BM_ShipRooms(benchmark::State& state) {
    for (auto _ : state) {
        // A new world each pass keeps rooms from piling up; its making and teardown fall inside
        // the timed loop.
        engine::World world;
        game::GameManager* manager = Manager();
        content::ShipRooms::Build(*manager, manager->transform());
        benchmark::DoNotOptimize(manager->listRoom.size());
    }
}
BENCHMARK(BM_ShipRooms)->Unit(benchmark::kMillisecond);

// The pools without a GPU: every skin texture, icons left blank (weapons,
// hats and pets are built when first looked up).
void BM_EquipmentPools(benchmark::State& state) {
    // Read once ahead of the loop, so file access and JSON parsing stay out of the measured time.
    const auto hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    for (auto _ : state) {
        engine::World world;
        game::GameManager* manager = Manager();
        content::Equipment::Stock(*manager, manager->transform(), hats, skins, pets);
        benchmark::DoNotOptimize(manager->listTextureSkin.size());
    }
}
BENCHMARK(BM_EquipmentPools)->Unit(benchmark::kMillisecond);

// Returns null when no window could be opened, so callers test the result before they build
// anything that draws.
std::unique_ptr<engine::Window> OffscreenWindow() {
    // The final 0 leaves a driver already set in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window::Options options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    auto window = engine::Window::Open(options);
    engine::Screen::SetSize(options.width, options.height);
    return window;
}

// The whole persistent hierarchy as the game makes it: rooms, pools, and
// the first frame, which paints all 72 icons on the GPU. Run it alone
// (--benchmark_filter=Persistent) for the cold cost, before any mesh is cached.
void BM_PersistentHierarchy(benchmark::State& state) {
    // Declared before the worlds, so it is destroyed after them and the GL context outlasts every
    // RenderSystem made below.
    const auto window = OffscreenWindow();
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const auto hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    for (auto _ : state) {
        engine::World world;
        auto& render = world.AddSystem<engine::RenderSystem>(true);
        render.drawFrames = false;
        game::GameManager* manager = Manager();
        content::ShipRooms::Build(*manager, manager->transform());
        content::Equipment::Stock(*manager, manager->transform(), hats, skins, pets);
        // The icons are painted during this step; without it the pass would time only the building
        // of rooms and pools.
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(manager->hatsSpriteAtlas.spriteCount());
    }
}
BENCHMARK(BM_PersistentHierarchy)->Unit(benchmark::kMillisecond);
// The same function under a second name, held to a single pass so that its time is not averaged
// with later ones.
BENCHMARK(BM_PersistentHierarchy)->Name("BM_PersistentHierarchyCold")->Iterations(1)->Unit(benchmark::kMillisecond);

// One world serves every pass, so each figure is destroyed before the next is built. The step
// after it is timed too: the result is build, destroy and one frame together.
void BM_CrewmateFigure(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) {
        const content::FigureParts f = content::CrewFigure::Build(content::FigureRole::Crewmate, glm::vec4(1.0f));
        benchmark::DoNotOptimize(f.root);
        engine::Destroy(f.root);
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CrewmateFigure)->Unit(benchmark::kMicrosecond);

// The ship data and the generator are made once, outside the timing. Each pass repeats the same
// call, for example Generate(45, 7) for Arg(45), so passes are comparable.
void BM_GenerateLevel(benchmark::State& state) {
    const auto ship = content::ShipData::Load();
    const content::LevelGenerator generator(*ship);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Generate(static_cast<int>(state.range(0)), 7));
}
BENCHMARK(BM_GenerateLevel)->Arg(1)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

// Ship, level and checker are ready before the loop, which leaves CheckWalks alone in the measured
// time.
void BM_CheckLevelWalks(benchmark::State& state) {
    const auto ship = content::ShipData::Load();
    const auto level = content::LevelData::Load(static_cast<int>(state.range(0)));
    const content::LevelChecker checker(*ship);
    for (auto _ : state) benchmark::DoNotOptimize(checker.CheckWalks(*level));
}
// Each Arg is reported as its own row, BM_CheckLevelWalks/1 and BM_CheckLevelWalks/45, and reaches
// the function as state.range(0).
BENCHMARK(BM_CheckLevelWalks)->Arg(1)->Arg(45)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
