#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IRequiredRefs.h"
#include "game/hunt/IBroomTarget.h"

namespace game {

class ButtonBroom;
class Player;

// The findable part of a body (tagged "Body", with a trigger volume):
// crewmates report it, and from LEVEL_UNLOCK_BROOM the player can sweep it
// away with the broom button shown here.
class Body : public engine::Component, public IBroomTarget, public IRequiredRefs {
public:
    engine::Ref<engine::Transform> canvasHUD;  // holds buttonBroom
    engine::Ref<ButtonBroom> buttonBroom;
    engine::Ref<Player> sweeper;  // whom the broom button is shown to

    void Start() override;
    void Update() override;

    // IBroomTarget
    void ShowButtonBroom(Player* _player) override;
    void HideButtonBroom() override;

    void ListRequired(RequiredRefs& refs) const override;
};

}  // namespace game
