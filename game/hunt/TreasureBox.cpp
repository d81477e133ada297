/*
 * Turns a tap that hits this chest into an opening, paid for through the screen's TakeKey. Update
 * filters the pointer press and hands it to OnClickChest; from there OpenBox plays the looks, and
 * after a delay GetItemInTreasure asks the screen for the contents by id.
 */
#include "game/hunt/TreasureBox.h"

#include "engine/core/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/hunt/IKeyChests.h"

namespace game {

void TreasureBox::Update() {
    // A popup over the chests (the rating request) takes its own presses.
    if (!engine::Input::GetMouseButtonDown() || isOpen || !mCam || engine::UiSystem::IsPointerOverUI()) return;
    const IKeyChests* screen = FindInstance<IKeyChests>();
    if (!screen || screen->KeysLeft() < 1) return;
    engine::RaycastHit hit;
    const engine::Ray ray = mCam->ScreenPointToRay(engine::Input::MousePosition());
    if (!engine::Physics::Raycast(ray, TAP_RAY_LENGTH, layer, hit)) return;
    // Each chest casts its own ray for the same press, so the hit must be this very chest.
    if (!hit.collider->gameObject()->CompareTag(Constant::TAG_KEY) || hit.collider->transform() != transform()) return;
    OnClickChest();
}

void TreasureBox::OnClickChest() {
    if (isOpen) return;
    IKeyChests* screen = FindInstance<IKeyChests>();
    // A refused key leaves isOpen false, so the chest can be tapped again.
    if (!screen || !screen->TakeKey()) return;
    OpenBox();
    isOpen = true;
}

void TreasureBox::OpenBox() {
    if (mAnim) mAnim->SetTrigger("Open");
    if (effectOpen) effectOpen->SetActive(true);
    Invoke("GetItemInTreasure", REVEAL_DELAY, [this] { GetItemInTreasure(); });
}

void TreasureBox::GetItemInTreasure() {
    if (IKeyChests* screen = FindInstance<IKeyChests>()) screen->GetItemInTreasure(id);
}

}  // namespace game
