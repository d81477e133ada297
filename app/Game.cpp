#include "app/Game.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/FrameLoop.h"
#include "app/LevelJump.h"
#include "app/ScratchProfile.h"
#include "app/Showcase.h"
#include "content/scenes/RenderTestScene.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/GameSounds.h"
#include "content/ui/FocusLook.h"
#include "content/ui/SaveNotice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlInput.h"
#include "engine/render/Window.h"
#include "engine/services/EventLog.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ProfileFolder.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/ScopedEventLog.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/services/WebBrowser.h"
#include "engine/ui/Font.h"
#include "engine/ui/SceneFade.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DataFolder.h"
#include "game/core/FPSDisplay.h"
#include "game/core/Settings.h"

namespace app {
namespace {

constexpr const char* FIRST_SCENE = "Boot";
// The showcase repeats itself: the same draws on every run.
constexpr uint32_t SHOWCASE_SEED = 1;

std::string FirstScene(const CommandLine& options) {
    return options.scene.empty() || content::NeedsBoot(options.scene) ? FIRST_SCENE : options.scene;
}

// A window for play, an offscreen one for a screenshot, none headless (or
// when no window can be made).
std::unique_ptr<engine::Window> OpenWindow(const CommandLine& options) {
    const bool screenshot = !options.screenshot.empty() || !options.showcaseShots.empty();
    if (options.headless && !screenshot) return nullptr;
    engine::Window::Options w;
    w.width = options.width;
    w.height = options.height;
    w.offscreen = screenshot;
    return engine::Window::Open(w);
}

}  // namespace

int Game::Run() {
    engine::Debug::enabled = options.verbose;
    // Made before the world so it closes, flushing, after the world is gone,
    // whichever way Run returns.
    const std::unique_ptr<ScratchProfile> scratch = options.showcase ? std::make_unique<ScratchProfile>() : nullptr;
    if (scratch && scratch->path().empty()) {
        std::fprintf(stderr, "stowaway: cannot make a profile folder for the showcase\n");
        return 1;
    }
    const std::string profile = scratch                   ? scratch->path()
                                : options.profile.empty() ? engine::DefaultProfileFolder()
                                                          : options.profile;
    const engine::ScopedPlayerPrefs prefs(engine::PrefStore::Open(profile));
    const engine::ScopedEventLog analytics(engine::EventLog::Open(profile));
    engine::RemoteConfigFile::Use(profile);
    game::Settings::Load(profile);
    engine::Font::UseDefaultFile(game::DataFolder::Path() + "/fonts/DejaVuSans-Bold.ttf");
    if (!options.ads.empty()) game::Settings::OverrideAds(options.ads);

    // The window and its event pump outlive the world, whose renderer frees
    // GL objects as it goes.
    const std::unique_ptr<engine::Window> window = OpenWindow(options);
    const bool offscreen = !options.screenshot.empty() || !options.showcaseShots.empty();
    if (offscreen && !window) {
        std::fprintf(stderr, "stowaway: no OpenGL context, so no screenshot\n");
        return 1;
    }
    if (!window) engine::Screen::SetSize(options.width, options.height);
    engine::Screen::SetEmulatedSafeArea(options.safeArea);
    const std::unique_ptr<engine::SdlInput> events =
        window && !window->offscreen() ? std::make_unique<engine::SdlInput>(*window) : nullptr;
    // Web links open a browser only where a person sits at the window.
    if (events) engine::WebBrowser::SetOpener(engine::WebBrowser::OpenWithDesktop);

    // The bot's hands; they outlive the world that reads them.
    engine::ScriptedInput botInput;
    engine::World world;
    content::RegisterScenes(world);
    content::RegisterRenderTestScene(world);
    if (!options.scene.empty() && !world.HasScene(options.scene)) {
        std::fprintf(stderr, "stowaway: no scene named \"%s\"\n", options.scene.c_str());
        return 2;
    }
    // Every launch draws its own items and keys; the seed in the verbose log
    // repeats a run with --seed.
    const uint32_t seed = options.seed.value_or(options.showcase ? SHOWCASE_SEED : engine::Random::EntropySeed());
    engine::Debug::Log("random seed %u", seed);
    engine::Random::InitState(seed);
    auto& input = world.AddSystem<engine::InputSystem>();
    if (events) input.AddSource(events.get());
    auto& ui = world.AddSystem<engine::UiSystem>();
    ui.focus.look = content::ui::FocusLook();
    world.AddSystem<content::ui::SaveNotice>();
    if (window && !offscreen) world.AddSystem<engine::SceneFade>();
    ui.draw = window != nullptr;
    ui.showSafeArea = options.safeArea;
    // After the interface has seen the frame's input, the bot decides the next.
    Autoplay* bot = nullptr;
    if (options.autoplay || options.showcase) input.AddSource(&botInput);
    if (options.autoplay) bot = &world.AddSystem<Autoplay>(botInput, options);
    // A bot goes to its first level by itself.
    if (options.level && !options.autoplay)
        world.AddSystem<LevelJump>(*options.level);
    else if (content::NeedsBoot(options.scene))
        world.AddSystem<LevelJump>(options.scene);
    world.AddSystem<engine::PhysicsWorld>();
    world.AddSystem<engine::NavMesh>();
    world.AddSystem<engine::TweenManager>();
    world.AddSystem<engine::AnimationSystem>();
    world.AddSystem<engine::AudioSystem>(options.mute || options.headless || offscreen);
    content::GameSounds::Install();
    // Looked up at each call: the listener outlives this world.
    engine::Window::onFocusChanged.push_back([](bool focused) {
        if (auto* audio = engine::AudioSystem::Current()) audio->SetPaused(!focused);
    });

    // Drawn last: the systems above fill the overlay in their own Render hooks.
    auto& render = world.AddSystem<engine::RenderSystem>(window != nullptr);

    if (options.fps) {
        engine::GameObject* overlay = engine::GameObject::Create("FPSDisplay");
        overlay->AddComponent<game::FPSDisplay>();
        engine::DontDestroyOnLoad(overlay);
    }
    world.LoadScene(FirstScene(options));

    FrameLoop loop(world, options);
    if (options.showcase) {
        // The director sees each frame's input after the interface, as a bot does.
        auto& showcase = world.AddSystem<Showcase>(botInput, render, options.showcaseShots);
        loop.EndWhen([&showcase] { return showcase.Done(); });
        if (window && !window->offscreen())
            loop.Windowed(*window);
        else
            loop.Headless();
        return showcase.Done() && !showcase.Missed().empty() ? 1 : 0;
    }
    if (!options.screenshot.empty()) return loop.Screenshot(render);
    if (window) return loop.Windowed(*window);
    if (bot) return bot->RunHeadless(world);
    return loop.Headless();
}

}  // namespace app
