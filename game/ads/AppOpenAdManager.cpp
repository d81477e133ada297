/*
 * Keeps one live instance: a later duplicate destroys its own object and leaves Instance
 * untouched.
 */
#include "game/ads/AppOpenAdManager.h"

namespace game {

void AppOpenAdManager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void AppOpenAdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
