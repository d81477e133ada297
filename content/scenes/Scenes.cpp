/*
 * Gathers the scene registrations in one place and tells which scene names need the boot first.
 * Scenes with a single builder are registered here by function; the others register themselves,
 * some under several names.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/AdLab.h"
#include "content/scenes/BonusScene.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/LoseScenes.h"
#include "content/scenes/AppIcon.h"
#include "content/scenes/Gallery.h"
#include "content/scenes/LevelView.h"
#include "content/scenes/ScreenScenes.h"
#include "content/scenes/SplashScene.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene("Boot", BuildBootScene);
    world.RegisterScene("Splash", BuildSplashScene);
    HuntScene::Register(world);
    LoseScenes::Register(world);
    BonusScene::Register(world);
    world.RegisterScene("AppIcon", AppIcon::Build);
    world.RegisterScene("Gallery", Gallery::Build);
    world.RegisterScene("GalleryIcons", Gallery::BuildIcons);
    LevelView::Register(world);
    AdLab::Register(world);
    ScreenScenes::Register(world);
}

// The prefix covers a level of any number. Names such as "Gallery" or "AppIcon" match nothing here
// and give false; a new scene that uses the game manager has to be added.
bool NeedsBoot(std::string_view scene) {
    // The ad lab works the game's own ad manager.
    return scene.starts_with("Level_") || scene == "Bonus" || scene == "EjectScene" || scene == "ReportScene" ||
           scene == AdLab::SCENE || ScreenScenes::Has(scene);
}

}  // namespace content
