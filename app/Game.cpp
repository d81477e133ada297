#include "app/Game.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace app {

int Game::Run() {
    engine::Debug::enabled = options.verbose;
    engine::World world;
    if (options.seed) engine::Random::InitState(*options.seed);
    world.AddSystem<engine::InputSystem>();

    world.RegisterScene("Boot", [] { engine::GameObject::Create("Boot"); });
    world.LoadScene("Boot");

    const float dt = 1.0f / 60.0f;
    if (options.frames)
        world.RunFrames(*options.frames, dt);
    else
        world.RunSeconds(options.seconds.value_or(5.0f), dt);
    return 0;
}

}  // namespace app
