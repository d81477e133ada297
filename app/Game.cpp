#include "app/Game.h"

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ProfileFolder.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/Settings.h"

namespace app {

int Game::Run() {
    engine::Debug::enabled = options.verbose;
    // Made before the world so it closes, flushing, after the world is gone,
    // whichever way Run returns.
    const std::string profile = options.profile.empty() ? engine::DefaultProfileFolder() : options.profile;
    const engine::ScopedPlayerPrefs prefs(engine::PrefStore::Open(profile));
    game::Settings::Load(profile);
    engine::World world;
    if (options.seed) engine::Random::InitState(*options.seed);
    world.AddSystem<engine::InputSystem>();

    content::RegisterScenes(world);
    world.LoadScene("Boot");

    const float dt = 1.0f / 60.0f;
    if (options.frames)
        world.RunFrames(*options.frames, dt);
    else
        world.RunSeconds(options.seconds.value_or(5.0f), dt);
    return 0;
}

}  // namespace app
