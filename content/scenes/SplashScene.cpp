/*
 * Sets up the loading screen and then the objects the rest of the game relies on. The item texts
 * go into the ItemDataManager first and are parsed from there to stock the GameManager. Rooms,
 * ads, shop and upgrade screen are then built under the same root, which carries
 * ObjectDontDestroy, so they persist with it.
 */
#include "content/scenes/SplashScene.h"

#include <string>

#include "content/ads/AdServices.h"
#include "content/data/ShippedItems.h"
#include "content/models/Equipment.h"
#include "content/scenes/ShipRooms.h"
#include "content/scenes/ShopView.h"
#include "content/scenes/UpgradeView.h"
#include "content/scenes/LoadingView.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sky.h"
#include "engine/services/Json.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataManager.h"
#include "game/core/LoadingBar.h"
#include "game/core/ObjectDontDestroy.h"
#include "game/core/Sfx.h"
#include "game/core/SplashScreen.h"
#include "game/core/Splash_1.h"

namespace content {
namespace {

// Text that fails to parse gives an empty list, so a bad catalogue leaves its kind without items
// and the scene is still built.
game::ListItemData Parsed(const std::string& text) {
    return engine::FromJson<game::ListItemData>(text).value_or(game::ListItemData{});
}

}  // namespace

void BuildSplashScene() {
    game::Sfx::PlayMusic(game::Theme::Screens);
    engine::GameObject* canvas = engine::GameObject::Create("SplashScreen");
    auto* bar = engine::GameObject::Create("SliderLoading", canvas->transform())->AddComponent<game::LoadingBar>();
    bar->value = game::Splash_1::BAR_SHARE;  // on from where the boot splash's bar ends
    LoadingView::Build(*bar);
    canvas->AddComponent<game::SplashScreen>()->sliderLoading = bar;

    auto* items = engine::GameObject::Create("ItemDataManager")->AddComponent<game::ItemDataManager>();
    items->hatData = ShippedItems::Text("hats.json");
    items->skinData = ShippedItems::Text("skins.json");
    items->petData = ShippedItems::Text("pets.json");

    engine::GameObject* root = engine::GameObject::Create("GameManager");
    root->AddComponent<game::ObjectDontDestroy>();
    auto* manager = root->AddComponent<game::GameManager>();
    // Reads the three texts back from the ItemDataManager, so they must be assigned before this
    // call.
    Equipment::Stock(*manager, root->transform(), Parsed(items->hatData), Parsed(items->skinData),
                     Parsed(items->petData));
    manager->skyboxLightOn = engine::Sky::LightsOn();
    manager->skyboxLightOff = engine::Sky::LightsOff();
    // The builders that take the manager store their results in it or read from it, so it has to
    // exist by now.
    ShipRooms::Build(*manager, root->transform());
    AdServices::Build(root->transform());
    ShopView::Build(*manager, root->transform());
    UpgradeView::Build(*manager, root->transform());
}

}  // namespace content
