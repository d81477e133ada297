#pragma once
#include <string_view>

#include "engine/core/World.h"

namespace content {

// Registers every scene of the game by name.
void RegisterScenes(engine::World& world);

// The scenes of the game's flow (the hunt levels, "Bonus", the lose scenes)
// stand on the game manager and the ship that "Splash" builds and keeps, so
// they cannot be the first scene of a run.
bool NeedsBoot(std::string_view scene);

}  // namespace content
