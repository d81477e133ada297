/*
 * Launches the start-up routine as a coroutine rather than running it inline.
 */
#include "game/core/GameManager.h"

namespace game {

void GameManager::Start() { StartCoroutine(StartRoutine()); }

}  // namespace game
