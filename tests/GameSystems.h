#pragma once
#include "content/scenes/Scenes.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace bench {

// The game's systems in the order the game adds them, and its scenes, on a
// fresh clock; `draw` false steps every frame without drawing it.
inline void AddGameSystems(engine::World& world, bool draw) {
    engine::Time::Reset();
    world.AddSystem<engine::InputSystem>();
    world.AddSystem<engine::UiSystem>().draw = draw;
    world.AddSystem<engine::PhysicsWorld>();
    world.AddSystem<engine::NavMesh>();
    world.AddSystem<engine::TweenManager>();
    world.AddSystem<engine::AnimationSystem>();
    world.AddSystem<engine::RenderSystem>(draw);
    content::RegisterScenes(world);
}

}  // namespace bench
