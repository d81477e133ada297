/*
 * Accepts only hits on the broom button itself and gives its canvas, if any, the main camera.
 */
#include "game/hunt/ButtonBroom.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Constant.h"

namespace game {

ButtonBroom::ButtonBroom() : ActionButton(Constant::TAG_BUTTON_BROOM, /*mustHitSelf=*/true) {}

void ButtonBroom::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
}

}  // namespace game
