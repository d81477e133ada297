#include "content/scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "game/core/LoadingBar.h"
#include "game/core/Splash_1.h"

namespace content {

void BuildBootScene() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* bar = engine::GameObject::Create("Slider", canvas->transform())->AddComponent<game::LoadingBar>();
    canvas->AddComponent<game::Splash_1>()->slider = bar;
}

}  // namespace content
