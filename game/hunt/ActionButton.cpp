/*
 * Turns a pointer press into a handler call: the press must fall outside the interface, and the
 * collider its ray hits within `layer` must carry this button's tag.
 */
#include "game/hunt/ActionButton.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace game {

void ActionButton::ClickKill() {
    if (OnClick) OnClick();
}

void ActionButton::Update() {
    // A press on a screen widget, or under a popup, is the interface's.
    if (!engine::Input::GetMouseButtonDown() || engine::UiSystem::IsPointerOverUI()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    if (!engine::Physics::Raycast(ray, TAP_RAY_LENGTH, layer, hit)) return;
    if (!hit.collider->gameObject()->CompareTag(buttonTag)) return;
    // Without mustHitSelf, buttons sharing a tag all accept the same hit, so one tap can run
    // several handlers.
    if (mustHitSelf && hit.collider->transform() != transform()) return;
    ClickKill();
}

}  // namespace game
