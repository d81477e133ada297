/*
 * Turns displays with the main camera and tells whether the world is drawn at all.
 */
#include "game/hunt/Billboard.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace game {

void FaceMainCamera(engine::Transform* display) {
    engine::Camera* camera = engine::Camera::main();
    if (!display || !camera) return;
    // Copying the rotation, rather than aiming at the camera's position, keeps displays parallel
    // to one another.
    display->SetRotation(camera->transform()->Rotation());
}

bool WorldIsDrawn() {
    const engine::World* world = engine::World::Current();
    const auto* render = world ? world->GetSystem<engine::RenderSystem>() : nullptr;
    return !render || render->HasGpu();
}

}  // namespace game
