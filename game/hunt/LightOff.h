#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ILightSwitch.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ButtonLightOff;

// The light switch of a room: from LEVEL_UNLOCK_LIGHT_OFF on, the player
// touching it gets a button that darkens the ship for TIME_OFF_ELECTRIC
// seconds (GameManager::TurnOffElec does the darkness).
class LightOff : public engine::Component, public ILightSwitch, public IRequiredRefs {
public:
    engine::Ref<engine::GameObject> uiVentGroup;
    engine::Ref<ButtonLightOff> buttonDoor;
    engine::Ref<engine::Collider> mVolume;  // tagged "LightOff"
    engine::Ref<engine::Animator> mAnim;    // triggers "Off", "On"

    void ShowVentButton();
    void HideVentButton();
    void OnClickButtonDoor();

    // ILightSwitch
    void SetTrigger(std::string_view trigger) override;

    void ListRequired(RequiredRefs& refs) const override;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // The switch's own parts, shown or not as a whole.
    void ShowSwitch(bool shown);
};

}  // namespace game
