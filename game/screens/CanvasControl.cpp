/*
 * Shows and hides the canvas by switching its whole game object on or off.
 */
#include "game/screens/CanvasControl.h"

#include "engine/core/GameObject.h"

namespace game {

void CanvasControl::Show() { gameObject()->SetActive(true); }

void CanvasControl::Hide() { gameObject()->SetActive(false); }

}  // namespace game
