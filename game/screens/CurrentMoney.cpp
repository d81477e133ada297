#include "game/screens/CurrentMoney.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

void CurrentMoney::Start() { Show(); }

void CurrentMoney::Update() {
    // Unscaled, so a payout made while the game stands still shows too.
    timeSinceLastCalled += engine::Time::unscaledDeltaTime;
    if (timeSinceLastCalled <= delay) return;
    Show();
    timeSinceLastCalled = 0.0f;
}

void CurrentMoney::Show() {
    if (txtCurrentMoney && GameManager::Instance) txtCurrentMoney->text = std::to_string(GameManager::Instance->currentMoney);
}

}  // namespace game
