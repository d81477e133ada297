#include "content/scenes/Scenes.h"

#include <string>

#include "content/scenes/BootScene.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/LoseScenes.h"
#include "content/scenes/Gallery.h"
#include "content/scenes/LevelView.h"
#include "content/scenes/SplashScene.h"
#include "engine/core/GameObject.h"
#include "game/core/Constant.h"

namespace content {
namespace {

// Stands in for a scene whose content is not built yet.
void RegisterPlaceholder(engine::World& world, const std::string& name) {
    world.RegisterScene(name, [name] { engine::GameObject::Create(name); });
}

}  // namespace

void RegisterScenes(engine::World& world) {
    world.RegisterScene("Boot", BuildBootScene);
    world.RegisterScene("Splash", BuildSplashScene);
    HuntScene::Register(world);
    LoseScenes::Register(world);
    RegisterPlaceholder(world, "Bonus");
    world.RegisterScene("Gallery", Gallery::Build);
    world.RegisterScene("GalleryIcons", Gallery::BuildIcons);
    LevelView::Register(world);
}

}  // namespace content
