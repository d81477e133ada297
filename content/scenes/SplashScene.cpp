#include "content/scenes/SplashScene.h"

#include <string>
#include <string_view>

#include "content/ads/AdServices.h"
#include "content/models/Equipment.h"
#include "content/scenes/ShipRooms.h"
#include "content/scenes/ShopView.h"
#include "content/scenes/UpgradeView.h"
#include "engine/core/Debug.h"
#include "content/scenes/LoadingView.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sky.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataManager.h"
#include "game/core/LoadingBar.h"
#include "game/core/Splash_1.h"

namespace content {
namespace {

std::string ShippedList(std::string_view file) {
    const std::string path = "items/" + std::string(file);
    auto text = game::DataFolder::ReadText(path);
    if (!text) engine::Debug::LogWarning("cannot read %s/%s", game::DataFolder::Path().c_str(), path.c_str());
    return text.value_or("");
}

game::ListItemData Parsed(const std::string& text) {
    return engine::FromJson<game::ListItemData>(text).value_or(game::ListItemData{});
}

}  // namespace

void BuildSplashScene() {
    engine::GameObject* canvas = engine::GameObject::Create("SplashScreen");
    auto* bar = engine::GameObject::Create("SliderLoading", canvas->transform())->AddComponent<game::LoadingBar>();
    bar->value = game::Splash_1::BAR_SHARE;  // on from where the boot splash's bar ends
    LoadingView::Build(*bar);

    auto* items = engine::GameObject::Create("ItemDataManager")->AddComponent<game::ItemDataManager>();
    items->hatData = ShippedList("hats.json");
    items->skinData = ShippedList("skins.json");
    items->petData = ShippedList("pets.json");

    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* manager = root->AddComponent<game::GameManager>();
    Equipment::Stock(*manager, root->transform(), Parsed(items->hatData), Parsed(items->skinData),
                     Parsed(items->petData));
    manager->skyboxLightOn = engine::Sky::LightsOn();
    manager->skyboxLightOff = engine::Sky::LightsOff();
    ShipRooms::Build(*manager, root->transform());
    AdServices::Build(root->transform());
    ShopView::Build(*manager, root->transform());
    UpgradeView::Build(*manager, root->transform());
    engine::DontDestroyOnLoad(root);
}

}  // namespace content
