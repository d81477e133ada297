/*
 * Checks at each input step whether the game has opened a level or the bonus scene, then loads the
 * requested scene in its place, once.
 */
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
    // Set even when the right scene is already open, so levels the game opens later are left
    // alone.
    done = true;
    if (active == scene) return;
    if (level) game::GameManager::Instance->currentLevel = *level;
    engine::Debug::Log("jump to %s", scene.c_str());
    world->LoadScene(scene);
}

}  // namespace app
