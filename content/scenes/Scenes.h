#pragma once
#include "engine/core/World.h"

namespace content {

// Registers every scene of the game by name.
void RegisterScenes(engine::World& world);

}  // namespace content
