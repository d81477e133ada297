#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Enums.h"

namespace game {

// The dressed player figure of the shop and the upgrade screen. Its hat,
// pet and weapon are borrowed from GameManager's pools and handed back when
// replaced or by ReturnObject, so the pools keep their counts.
class PreviewModel : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> bodyRender;  // slot 0 carries the skin texture
    engine::Ref<engine::Transform> posPet;
    engine::Ref<engine::GameObject> currentHat;
    engine::Ref<engine::GameObject> currentPet;
    engine::Ref<engine::Animator> mAnim;
    engine::Ref<engine::Animator> handAnim;  // its object shows only during a weapon demonstration
    engine::Ref<engine::Transform> weaponRoot;
    engine::Ref<engine::GameObject> currentWeapon;
    engine::Ref<engine::Transform> hatRoot;
    engine::Ref<engine::Transform> petRoot;

    void Start() override { LoadCurrentLayout(); }

    void LoadCurrentLayout();
    // Skins are tried on the figure's own material copies, made once: trying
    // on any number of skins keeps the material count where it is.
    void LoadSkin(int _id);
    void LoadHat(int _id);
    void LoadPet(int _id);
    // _index is the weapon's level less one.
    void LoadWeapon(TypeWeapon _type, int _index);
    void ShowAnimGun() { ShowAttack(true); }
    void ShowAnimKnife() { ShowAttack(false); }
    void StopAttack();
    // Hands back what it holds, each to the pool it came from.
    void ReturnObject();

private:
    void ReturnWeapon();
    void ShowAttack(bool gun);

    std::optional<TypeWeapon> heldWeapon;  // the pool currentWeapon came from
};

}  // namespace game
