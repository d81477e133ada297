#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The hunt level's button to the upgrade screen, locked until the level
// that unlocks weapons. The "Weapon" key marks it unlocked: the first level
// at or past that one stores the marker text there, and the carried weapon
// is later saved under the same key as an integer; only the key's presence
// is read here, and an integer read of the marker gives the knife.
class WeaponButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> textUnlock;
    engine::Ref<engine::GameObject> popupUnlock;
    engine::Ref<engine::Button> mButton;

    void Start() override;
    void OnClick();
};

}  // namespace game
