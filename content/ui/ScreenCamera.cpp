/*
 * Builds a tagged camera object, created without a parent, that clears to a flat colour, and hands
 * back its camera component.
 */
#include "content/ui/ScreenCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::ui {

engine::Camera* ScreenCamera(const glm::vec4& sky) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = sky;
    return camera;
}

}  // namespace content::ui
