#include "game/screens/CanvasControl.h"

#include "engine/core/GameObject.h"

namespace game {

void CanvasControl::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void CanvasControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CanvasControl::Show() { gameObject()->SetActive(true); }

void CanvasControl::Hide() { gameObject()->SetActive(false); }

}  // namespace game
