// Frame time of a scene the size of a hunt level: five rooms of about thirty
// boxes each and ten figures of six meshes, drawn offscreen (Mesa llvmpipe
// here) by the game's camera rig, at a phone's and a large phone's size;
// beside it the two references it is judged by at the same size: a frame
// that only clears, and one pass over every pixel with the game's lit shader.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "content/scenes/RenderTestScene.h"
#include "content/ui/Palette.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

void BuildScene() {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional);
    // A ship of five rooms: a middle one, two beside it, two beyond.
    const glm::vec3 rooms[] = {{0, 0, 0}, {-12, 0, 0}, {12, 0, 0}, {0, 0, 16}, {-12, 0, 16}};
    for (const glm::vec3& r : rooms) content::BuildTestRoom(r, {11.0f, 15.0f});
    using content::ui::Palette;
    const glm::vec4 colours[] = {Palette::RED,    Palette::BLUE,   Palette::GREEN, Palette::PINK,
                                 Palette::ORANGE, Palette::YELLOW, Palette::BLACK, Palette::WHITE,
                                 Palette::PURPLE, Palette::CYAN};
    for (int i = 0; i < 10; ++i)
        content::BuildTestFigure(colours[i], {-4.0f + 2.0f * static_cast<float>(i % 5), 0, -3.0f + 4.0f * (i / 5)});
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 9.0f, -5.2f});
    camera->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = 65.0f;
}

engine::Camera* AddCamera() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    return camera->AddComponent<engine::Camera>();
}

// A lit card filling the whole view: every pixel shaded once, nothing else,
// with the variant most of a level draws with (the sun's light; no point
// light reaches it).
void BuildShadedScreen(float aspect) {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional);
    engine::Camera* camera = AddCamera();
    camera->fieldOfView = 65.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    constexpr float DISTANCE = 5.0f;
    const float height = 2.0f * DISTANCE * std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 1.02f;
    auto material = std::make_shared<engine::Material>(engine::MaterialKind::Opaque, "Screen");
    material->SetColor(content::ui::Palette::FLOOR);
    engine::GameObject* card = engine::GameObject::Create("Card");
    card->transform()->SetPosition({0, 0, DISTANCE});
    card->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Quad(height * aspect, height), material);
}

enum class Scene { Level, ShadedScreen, Empty };

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Frame(benchmark::State& state, Scene scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window::Options options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    options.offscreen = true;
    const auto window = engine::Window::Open(options);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    {
        engine::World world;
        auto& render = world.AddSystem<engine::RenderSystem>(true);
        if (scene == Scene::Level) BuildScene();
        if (scene == Scene::ShadedScreen) BuildShadedScreen(static_cast<float>(options.width) / options.height);
        world.Step(1.0f / 60.0f);  // uploads meshes and textures once
        glFinish();
        double drawCalls = 0;
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            glFinish();  // count the rasterising, not just the command submission
            drawCalls += render.DrawCalls();
        }
        state.counters["draw_calls"] = benchmark::Counter(drawCalls, benchmark::Counter::kAvgIterations);
        // All threads, the rasteriser's included: steadier than real time on a loaded machine.
        state.counters["all_cpu_ms"] =
            benchmark::Counter((ProcessCpuSeconds() - cpuBefore) * 1000.0, benchmark::Counter::kAvgIterations);
        state.counters["renderers"] = static_cast<double>(engine::MeshRenderer::Enabled().size());
    }
}

void BM_RenderFrame(benchmark::State& state) { Frame(state, Scene::Level); }
void BM_ShadedScreen(benchmark::State& state) { Frame(state, Scene::ShadedScreen); }
void BM_EmptyFrame(benchmark::State& state) { Frame(state, Scene::Empty); }

BENCHMARK(BM_RenderFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShadedScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
