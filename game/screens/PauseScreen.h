#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The hunt level's pause. Escape, the gamepad's start button, the HUD's
// pause button and the window losing the focus pause a running level; its
// screen (a modal popup) offers resume, retry and the sound toggle, and
// Escape, B or start again resumes. Only a running level pauses: before TAP TO
// PLAY nothing runs yet and the start screen already waits for the player,
// and from the level's end on the result is settled.
//
// While the level runs under any popup, this one or another, game time
// stands still: the time scale is held at 0 and given back as it was, so
// tweens, delayed calls, routines, animators, agents and physics steps all
// go on exactly where they stopped. A popup that stops and restarts time
// itself (the vent treasure) keeps the scale it set on closing.
class PauseScreen : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;         // the pause screen
    engine::Ref<engine::GameObject> buttonPause;  // the HUD's button, shown while the level runs

    bool isPaused() const { return root && root->activeSelf(); }
    void Pause();
    void Resume();

    void Update() override;
    void OnDisable() override;

private:
    void Hold(bool hold);

    bool holding = false;
    float heldTimeScale = 1.0f;
    bool hadFocus = true;
};

}  // namespace game
