#include "content/scenes/SplashScene.h"

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sky.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataManager.h"
#include "game/core/LoadingBar.h"

namespace content {
namespace {

constexpr int WEAPON_MODELS = 10;  // one per weapon level

std::string ShippedList(std::string_view file) {
    const std::string path = "items/" + std::string(file);
    auto text = game::DataFolder::ReadText(path);
    if (!text) engine::Debug::LogWarning("cannot read %s/%s", game::DataFolder::Path().c_str(), path.c_str());
    return text.value_or("");
}

engine::Transform* PoolRoot(engine::GameObject* root, const char* name) {
    return engine::GameObject::Create(name, root->transform())->transform();
}

// Idle pooled models wait inactive under their root until a figure borrows them.
engine::Ref<engine::GameObject> PooledModel(std::string name, engine::Transform* root) {
    engine::GameObject* model = engine::GameObject::Create(std::move(name), root);
    model->SetActive(false);
    return model;
}

// One model per item, named by the decimal id the profile refers to.
void ItemModels(const std::string& listText, engine::Transform* root,
                std::vector<engine::Ref<engine::GameObject>>& models) {
    const auto list = engine::FromJson<game::ListItemData>(listText);
    if (!list) return;
    for (const auto& item : list->data) models.push_back(PooledModel(std::to_string(item->id), root));
}

}  // namespace

void BuildSplashScene() {
    engine::GameObject* canvas = engine::GameObject::Create("SplashScreen");
    engine::GameObject::Create("SliderLoading", canvas->transform())->AddComponent<game::LoadingBar>();

    auto* items = engine::GameObject::Create("ItemDataManager")->AddComponent<game::ItemDataManager>();
    items->hatData = ShippedList("hats.json");
    items->skinData = ShippedList("skins.json");
    items->petData = ShippedList("pets.json");

    engine::GameObject* root = engine::GameObject::Create("GameManager");
    auto* manager = root->AddComponent<game::GameManager>();
    manager->rootKnife = PoolRoot(root, "Knives");
    manager->rootGun = PoolRoot(root, "Guns");
    manager->rootHats = PoolRoot(root, "Hats");
    manager->rootPets = PoolRoot(root, "Pets");
    for (int level = 1; level <= WEAPON_MODELS; ++level) {
        manager->listKnife.push_back(PooledModel("Knife_" + std::to_string(level), manager->rootKnife.Get()));
        manager->listGun.push_back(PooledModel("Gun_" + std::to_string(level), manager->rootGun.Get()));
    }
    ItemModels(items->hatData, manager->rootHats.Get(), manager->listHatsModels);
    ItemModels(items->petData, manager->rootPets.Get(), manager->listPetsModels);
    manager->skyboxLightOn = engine::Sky::LightsOn();
    manager->skyboxLightOff = engine::Sky::LightsOff();
    engine::DontDestroyOnLoad(root);
}

}  // namespace content
