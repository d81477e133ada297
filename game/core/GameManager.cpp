#include "game/core/GameManager.h"

namespace game {

void GameManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

void GameManager::OnDestroy() {
    // A second copy destroying itself must leave the live instance alone.
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
