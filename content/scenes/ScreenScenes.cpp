/*
 * Registers one scene per name in a fixed table; each builds the current hunt level and adds a
 * ScreenOpener. On its Start the opener asks the game manager for the right screen, presses a tab
 * if the name calls for one, and destroys its own object.
 */
#include "content/scenes/ScreenScenes.h"

#include <cctype>
#include <string>
#include <string_view>

#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace content {
namespace {

constexpr std::string_view SCENES[] = {"Shop", "ShopSkins", "ShopPets", "Upgrade"};

// Opens the screen once the level has its controls, then goes.
class ScreenOpener : public engine::Component {
public:
    std::string scene;

    void Start() override {
        if (game::GameManager* gm = game::GameManager::Instance) {
            if (scene == "Upgrade") {
                gm->ShowUpgradeScene();
            } else {
                // "ShopSkins" loses its first four letters and becomes "TabSKINS", the object
                // whose button is pressed. Plain "Shop" stays on the tab the screen opens with,
                // and so does a name whose tab is not found.
                gm->ShowSkinScene();
                // The tab a person would press, pressed.
                if (scene != "Shop")
                    if (engine::GameObject* tab = engine::GameObject::Find("Tab" + ToUpper(scene.substr(4))))
                        if (auto* button = tab->GetComponent<engine::Button>()) button->onClick.Invoke();
            }
        }
        engine::Destroy(gameObject());
    }

private:
    static std::string ToUpper(std::string s) {
        // The cast to unsigned char matters: toupper is undefined for negative values other than
        // EOF.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
};

void Build(std::string_view scene) {
    const game::GameManager* gm = game::GameManager::Instance;
    // Falls back to level 1 when there is no manager.
    const int level = gm ? gm->currentLevel : 1;
    // Only a level that passed the checks at registration is built.
    if (!engine::World::Current()->HasScene("Level_" + std::to_string(level))) return;
    if (auto data = LevelData::Load(level)) HuntScene::Build(*data);
    // Start reads the name later, so it is enough to set it right after the component is added.
    engine::GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>()->scene = scene;
}

}  // namespace

void ScreenScenes::Register(engine::World& world) {
    // Capturing the view by value is enough, because it points at a string literal that lives as
    // long as the program.
    for (std::string_view scene : SCENES) world.RegisterScene(std::string(scene), [scene] { Build(scene); });
}

bool ScreenScenes::Has(std::string_view scene) {
    for (std::string_view s : SCENES)
        if (s == scene) return true;
    return false;
}

}  // namespace content
