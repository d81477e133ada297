#include "game/hunt/Billboard.h"

#include "engine/render/Camera.h"

namespace game {

void FaceMainCamera(engine::Transform* display) {
    engine::Camera* camera = engine::Camera::main();
    if (!display || !camera) return;
    display->SetRotation(camera->transform()->Rotation());
}

}  // namespace game
