#include "game/hunt/LightOff.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/Billboard.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/LevelManager.h"

namespace game {

void LightOff::ListRequired(RequiredRefs& refs) const {
    refs.Require(uiVentGroup, "uiVentGroup");
    refs.Require(buttonDoor, "buttonDoor");
    refs.Require(mVolume, "mVolume");
    refs.Require(mAnim, "mAnim");
}

void LightOff::Start() { RequiredRefs::Check(*this); }

// The switch belongs to the ship and outlives every level, so each level
// that shows its room decides afresh: below LEVEL_UNLOCK_LIGHT_OFF it stands
// there untouchable, a level without the switch hides it, and a switch
// turned off for one level is back for the next. Nobody touches it yet.
void LightOff::OnEnable() {
    const LevelManager* level = LevelManager::Instance;
    const bool offered = !level || level->hasLightOff;
    ShowSwitch(offered);
    if (mVolume) mVolume->SetEnabled(offered && level && level->level >= Constant::LEVEL_UNLOCK_LIGHT_OFF);
    HideVentButton();
    GameManager::Instance->lightOff = this;
}

void LightOff::ShowSwitch(bool shown) {
    engine::Transform* t = transform();
    for (size_t i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(shown);
}

void LightOff::Update() {
    if (mVolume->enabled()) FaceMainCamera(uiVentGroup->transform());
}

void LightOff::ShowVentButton() {
    if (!enabled()) return;
    uiVentGroup->SetActive(true);
    if (!buttonDoor->OnClick) buttonDoor->OnClick = [this] { OnClickButtonDoor(); };
}

// Also as it first wakes, before its references are checked.
void LightOff::HideVentButton() {
    if (uiVentGroup) uiVentGroup->SetActive(false);
    if (buttonDoor) buttonDoor->OnClick = nullptr;
}

// A tap while the lights are off changes nothing: TurnOffElec ignores it.
void LightOff::OnClickButtonDoor() { GameManager::Instance->TurnOffElec(/*autoOn=*/true); }

void LightOff::SetTrigger(std::string_view trigger) {
    if (mAnim) mAnim->SetTrigger(trigger);
}

}  // namespace game
