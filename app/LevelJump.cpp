#include "app/LevelJump.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"

namespace app {

LevelJump::LevelJump(int level) : level(level), scene("Level_" + std::to_string(level)) {}

LevelJump::LevelJump(std::string scene) : scene(std::move(scene)) {}

void LevelJump::Input() {
    engine::World* world = engine::World::Current();
    if (done || !game::GameManager::Instance) return;
    const std::string& active = world->ActiveSceneName();
    if (active.rfind("Level_", 0) != 0 && active != "Bonus") return;
    done = true;
    game::GameManager* gm = game::GameManager::Instance;
    if (level) {
        // Already there, or at the bonus level that comes before it.
        if (gm->currentLevel == *level && (active == scene || active == "Bonus")) return;
        engine::Debug::Log("jump to %s", scene.c_str());
        // As the game's flow reaches a level: its bonus level first when one is due.
        gm->currentLevel = *level;
        gm->LoadScenenAsync();
        return;
    }
    if (active == scene) return;
    engine::Debug::Log("jump to %s", scene.c_str());
    world->LoadScene(scene);
}

}  // namespace app
