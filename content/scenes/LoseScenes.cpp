#include "content/scenes/LoseScenes.h"

#include <string>

#include "content/scenes/HuntHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/screens/Retry.h"

namespace content {
namespace {

void BuildLoseScene(const std::string& title, const std::string& reason, const glm::vec4& sky) {
    // The ship's rooms live on across scenes; this screen shows none of them.
    if (game::GameManager::Instance) game::GameManager::Instance->HideRoom();

    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = sky;

    engine::Canvas* canvas = HuntHud::OverlayCanvas("Canvas", 10);
    HuntHud::Label("Title", canvas->transform(), title, 90, {0.02f, 0.6f}, {0.98f, 0.7f}, {1.0f, 0.35f, 0.3f, 1.0f});
    HuntHud::Label("Reason", canvas->transform(), reason, 48, {0.05f, 0.52f}, {0.95f, 0.58f});
    engine::Button* button = HuntHud::TextButton("ButtonRetry", canvas->transform(), "RETRY", {0.25f, 0.2f},
                                                 {0.75f, 0.27f}, {0.22f, 0.75f, 0.35f, 1.0f});
    auto* retry = button->gameObject()->AddComponent<game::Retry>();
    button->onClick.AddListener([retry] { retry->OnClick(); });
}

}  // namespace

void LoseScenes::Register(engine::World& world) {
    world.RegisterScene("EjectScene", [] {
        BuildLoseScene("YOU WERE SEEN", "A CREWMATE FOUND A BODY", {0.03f, 0.03f, 0.08f, 1.0f});
    });
    world.RegisterScene("ReportScene", [] {
        BuildLoseScene("TOO LATE", "THE CREW FINISHED ITS TASKS", {0.08f, 0.05f, 0.1f, 1.0f});
    });
}

}  // namespace content
