#pragma once
#include "engine/core/Ref.h"
#include "game/hunt/ActionButton.h"

namespace engine {
class Image;
}

namespace game {

// The kill button over a crewmate; its icon follows the equipped weapon.
class ButtonKill : public ActionButton {
public:
    ButtonKill();

    engine::Ref<engine::Image> iconKnife;
    engine::Ref<engine::Image> iconGun;

    void OnEnable() override;
};

}  // namespace game
