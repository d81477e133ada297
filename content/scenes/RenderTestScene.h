#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace content {

// "RenderTest": a floor, walls and crates in bright colours, one figure of six
// meshes to walk about (arrow keys, WASD, gamepad; Space switches the lights),
// a top-down camera and a directional light. It stands in for the game's
// scenes while they are being built, and the render benchmark reuses its pieces.
void RegisterRenderTestScene(engine::World& world);
void BuildRenderTestScene();

// A crewmate-like figure of six renderers (body with legs, visor, backpack,
// two hands, antenna) standing on y = 0, tinted through its own material copies.
engine::GameObject* BuildTestFigure(const glm::vec4& colour, const glm::vec3& position);
// A room of about thirty boxes: floor, walls with a doorway, crates.
void BuildTestRoom(const glm::vec3& center, const glm::vec2& size);

}  // namespace content
