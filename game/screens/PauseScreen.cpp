#include "game/screens/PauseScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

bool LevelRuns() { return GameManager::Instance && GameManager::Instance->gameState == GameState::Running; }

}  // namespace

void PauseScreen::Pause() {
    if (root && LevelRuns()) root->SetActive(true);
}

void PauseScreen::Resume() {
    if (root) root->SetActive(false);
}

void PauseScreen::Update() {
    using engine::Input;
    if (Input::GetKeyDown(engine::Key::Escape) || Input::GetKeyDown(engine::Key::GamepadStart)) {
        if (isPaused())
            Resume();
        else
            Pause();
    }
    // Only the moment it goes: a player who comes back finds the pause.
    if (hadFocus && !Input::HasFocus()) Pause();
    hadFocus = Input::HasFocus();
    // A level that ended in the frame it was paused shows its result instead.
    if (!LevelRuns()) Resume();

    if (buttonPause) buttonPause->SetActive(LevelRuns() && !isPaused());
    Hold(LevelRuns() && engine::UiSystem::IsModalOpen());
}

// Leaving the scene (a retry from the pause) gives time back.
void PauseScreen::OnDisable() { Hold(false); }

void PauseScreen::Hold(bool hold) {
    if (hold == holding) return;
    holding = hold;
    if (hold) {
        heldTimeScale = engine::Time::timeScale;
        engine::Time::timeScale = 0.0f;
    } else if (engine::Time::timeScale == 0.0f) {
        engine::Time::timeScale = heldTimeScale;
    }
}

}  // namespace game
