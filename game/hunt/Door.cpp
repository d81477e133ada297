#include "game/hunt/Door.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/Constant.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/Billboard.h"
#include "game/hunt/ButtonDoor.h"

namespace game {

void Door::ListRequired(RequiredRefs& refs) const {
    refs.Require(mAnim, "mAnim");
    refs.Require(uiVentGroup, "uiVentGroup");
    refs.Require(buttonDoor, "buttonDoor");
}

void Door::Awake() { isOpenInScene = isOpen; }

// Doors belong to the ship and outlive every level. A room coming back for a
// level restarts the door's animation in its first state, so the door starts
// as the scene set it; and nobody touches it yet, whoever stood at it when
// the last level ended.
void Door::OnEnable() {
    isOpen = isOpenInScene;
    HideVentButton();
}

void Door::Start() { RequiredRefs::Check(*this); }

void Door::Update() { FaceMainCamera(uiVentGroup->transform()); }

void Door::ShowVentButton() {
    if (!enabled()) return;
    uiVentGroup->SetActive(true);
    // Body and reach sphere both touch the switch: one handler all the same.
    if (!buttonDoor->OnClick) buttonDoor->OnClick = [this] { OnClickButtonDoor(); };
}

// Also as it first wakes, before its references are checked.
void Door::HideVentButton() {
    if (uiVentGroup) uiVentGroup->SetActive(false);
    if (buttonDoor) buttonDoor->OnClick = nullptr;
}

void Door::OnClickButtonDoor() {
    isOpen = !isOpen;
    if (isOpen)
        OpenDoor();
    else
        CloseDoor();
}

void Door::OpenDoor() {
    mAnim->SetTrigger(Constant::ANIM_OPEN_DOOR);
    if (doorSound) doorSound->Play();
}

void Door::CloseDoor() {
    mAnim->SetTrigger(Constant::ANIM_CLOSE_DOOR);
    if (doorSound) doorSound->Play();
}

}  // namespace game
