#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class ButtonDoor;

// A door in a doorway of one of the ship's rooms. The player touching its
// switch gets a button; each tap opens or closes it. What a closed door
// blocks is the door model's work.
class Door : public engine::Component, public IRequiredRefs {
public:
    engine::Ref<engine::Animator> mAnim;  // triggers "Open", "Close"
    engine::Ref<engine::GameObject> uiVentGroup;
    engine::Ref<ButtonDoor> buttonDoor;
    // As set in the scene, where it must agree with the animation's first state.
    bool isOpen = false;
    engine::Ref<engine::AudioSource> doorSound;

    void ShowVentButton();
    void HideVentButton();
    void OnClickButtonDoor();
    void OpenDoor();
    void CloseDoor();

    void ListRequired(RequiredRefs& refs) const override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool isOpenInScene = false;
};

}  // namespace game
