#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// On every gun model: the muzzle flash the shot animation shows.
class Gun : public engine::Component {
public:
    engine::Ref<engine::GameObject> muzzleObj;

    void ShowMuzzle();
    void HideMuzzle();

    void OnDisable() override;
};

}  // namespace game
