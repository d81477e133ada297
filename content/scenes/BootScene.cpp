/*
 * Builds the boot screen: a loading bar under a canvas, dressed by LoadingView, and then the
 * splash component on the canvas, which is given that same bar as its slider.
 */
#include "content/scenes/BootScene.h"

#include "content/scenes/LoadingView.h"
#include "engine/core/GameObject.h"
#include "game/core/LoadingBar.h"
#include "game/core/Sfx.h"
#include "game/core/Splash_1.h"

namespace content {

void BuildBootScene() {
    game::Sfx::PlayMusic(game::Theme::Screens);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* bar = engine::GameObject::Create("Slider", canvas->transform())->AddComponent<game::LoadingBar>();
    LoadingView::Build(*bar);
    canvas->AddComponent<game::Splash_1>()->slider = bar;
}

}  // namespace content
