#include "content/scenes/Scenes.h"

#include "content/scenes/AdLab.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/LoseScenes.h"
#include "content/scenes/Gallery.h"
#include "content/scenes/LevelView.h"
#include "content/scenes/SplashScene.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace content {
namespace {

// Until the bonus level is built, its scene hands straight on to the level
// it comes before, so a player is never left on an empty screen.
class BonusStandIn : public engine::Component {
public:
    void Start() override {
        if (game::GameManager* gm = game::GameManager::Instance) gm->LoadScenenAsync();
    }
};

void BuildBonusStandIn() { engine::GameObject::Create("Bonus")->AddComponent<BonusStandIn>(); }

}  // namespace

void RegisterScenes(engine::World& world) {
    world.RegisterScene("Boot", BuildBootScene);
    world.RegisterScene("Splash", BuildSplashScene);
    HuntScene::Register(world);
    LoseScenes::Register(world);
    world.RegisterScene("Bonus", BuildBonusStandIn);
    world.RegisterScene("Gallery", Gallery::Build);
    world.RegisterScene("GalleryIcons", Gallery::BuildIcons);
    LevelView::Register(world);
    AdLab::Register(world);
}

bool NeedsBoot(std::string_view scene) {
    // The ad lab works the game's own ad manager.
    return scene.starts_with("Level_") || scene == "Bonus" || scene == "EjectScene" || scene == "ReportScene" ||
           scene == AdLab::SCENE;
}

}  // namespace content
