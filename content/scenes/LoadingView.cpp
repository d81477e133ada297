#include "content/scenes/LoadingView.h"

#include "content/scenes/HuntHud.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingBar.h"

namespace content {

void LoadingView::Build(game::LoadingBar& bar) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.07f, 0.09f, 0.17f, 1.0f};

    engine::Canvas* canvas = HuntHud::OverlayCanvas("LoadingCanvas", 0);
    HuntHud::Label("Title", canvas->transform(), "STOWAWAY", 120, {0.05f, 0.55f}, {0.95f, 0.7f},
                   {1.0f, 1.0f, 1.0f, 1.0f});
    bar.slider = HuntHud::Bar("Loading", canvas->transform(), {0.2f, 0.3f}, {0.8f, 0.32f},
                              {0.35f, 0.85f, 0.3f, 1.0f});
}

}  // namespace content
