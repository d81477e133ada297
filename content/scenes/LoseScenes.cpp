#include "content/scenes/LoseScenes.h"

#include <string>

#include "content/ui/Label.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/ScreenCamera.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/screens/Retry.h"

namespace content {
namespace {

using ui::Palette;

void BuildLoseScene(const std::string& title, const std::string& reason, const glm::vec4& sky) {
    // The ship's rooms live on across scenes; this screen shows none of them.
    if (game::GameManager::Instance) game::GameManager::Instance->HideRoom();

    ui::ScreenCamera(sky);
    engine::Transform* root = ui::OverlayCanvas("Canvas", 10)->transform();
    ui::Label("Title", root, title, 90, {0.02f, 0.6f}, {0.98f, 0.7f}, Palette::LOST);
    ui::Label("Reason", root, reason, 48, {0.05f, 0.52f}, {0.95f, 0.58f});
    engine::Button* button =
        ui::TextButton("ButtonRetry", root, "RETRY", {0.25f, 0.2f}, {0.75f, 0.27f}, Palette::GO_GREEN);
    auto* retry = button->gameObject()->AddComponent<game::Retry>();
    button->onClick.AddListener([retry] { retry->OnClick(); });
}

}  // namespace

void LoseScenes::Register(engine::World& world) {
    world.RegisterScene("EjectScene",
                        [] { BuildLoseScene("YOU WERE SEEN", "A CREWMATE FOUND A BODY", Palette::EJECT_SKY); });
    world.RegisterScene("ReportScene",
                        [] { BuildLoseScene("TOO LATE", "THE CREW FINISHED ITS TASKS", Palette::REPORT_SKY); });
}

}  // namespace content
