/*
 * Dresses the preview figure with pieces borrowed from GameManager's pools. The hat, pet and
 * weapon loaders hand the old piece back before asking for the next, so the figure holds at most
 * one of each; a skin only changes the texture and colour of the body's material. Without a
 * GameManager the loaders do nothing.
 */
#include "game/screens/PreviewModel.h"

#include "game/core/Constant.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// Under a root at its origin, unturned; unscaled unless the pool's own scale counts.
void Mount(engine::GameObject* model, engine::Transform* root, bool resetScale) {
    model->SetActive(true);
    engine::Transform* t = model->transform();
    t->SetParent(root, false);
    t->SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (resetScale) t->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void PreviewModel::LoadCurrentLayout() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    LoadSkin(gm->currentSkin);
    LoadHat(gm->currentHat);
    LoadPet(gm->currentPet);
}

void PreviewModel::LoadSkin(int _id) {
    GameManager* gm = GameManager::Instance;
    if (!gm || !bodyRender) return;
    // materials() copies the shared materials on the first call only.
    auto& own = bodyRender->materials();
    if (own.empty()) return;
    own[0]->SetColor(glm::vec4(1.0f));
    own[0]->SetMainTexture(gm->GetTexture(_id));
}

void PreviewModel::LoadHat(int _id) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (engine::GameObject* hat = currentHat.Get()) {
        hat->SetActive(false);
        gm->ReturnHat(hat->transform());
    }
    // The pool may give nothing; currentHat is then null and the figure stays bareheaded.
    currentHat = gm->GetHat(_id);
    if (currentHat) Mount(currentHat.Get(), hatRoot.Get(), true);
}

void PreviewModel::LoadPet(int _id) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (engine::GameObject* pet = currentPet.Get()) {
        pet->SetActive(false);
        gm->ReturnPet(pet->transform());
    }
    currentPet = gm->GetPet(_id);
    if (currentPet) Mount(currentPet.Get(), petRoot.Get(), false);
}

void PreviewModel::LoadWeapon(TypeWeapon _type, int _index) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Runs while heldWeapon still names the old weapon's pool; setting the new type first would
    // send a gun back among the knives.
    ReturnWeapon();
    currentWeapon = _type == TypeWeapon::Knife ? gm->GetKnife(_index) : gm->GetGun(_index);
    if (!currentWeapon) return;
    // Recorded only once there is a weapon, so heldWeapon and currentWeapon are either both set or
    // both empty after a load.
    heldWeapon = _type;
    Mount(currentWeapon.Get(), weaponRoot.Get(), true);
}

void PreviewModel::ShowAttack(bool gun) {
    if (handAnim) {
        handAnim->gameObject()->SetActive(true);
        handAnim->SetBool(Constant::ANIM_ATTACK_GUN, gun);
        // The two hand flags are opposites: for a gun ANIM_ATTACK_GUN is true and ANIM_ATTACK
        // false, so changing demonstrations clears the previous one.
        handAnim->SetBool(Constant::ANIM_ATTACK, !gun);
    }
    if (mAnim) mAnim->SetBool(Constant::ANIM_ATTACK, true);
}

void PreviewModel::StopAttack() {
    if (handAnim) handAnim->gameObject()->SetActive(false);
}

void PreviewModel::ReturnWeapon() {
    GameManager* gm = GameManager::Instance;
    engine::GameObject* weapon = currentWeapon.Get();
    if (gm && weapon && heldWeapon) {
        // Back to the pool it came from, whichever weapon is carried now.
        if (*heldWeapon == TypeWeapon::Gun)
            gm->ReturnGun(weapon->transform());
        else
            gm->ReturnKnife(weapon->transform());
    }
    // Cleared even when nothing was returned, so a second call cannot hand the same weapon back
    // twice.
    currentWeapon = nullptr;
    heldWeapon.reset();
}

void PreviewModel::ReturnObject() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    ReturnWeapon();
    if (engine::GameObject* hat = currentHat.Get()) {
        hat->SetActive(false);
        gm->ReturnHat(hat->transform());
    }
    if (engine::GameObject* pet = currentPet.Get()) gm->ReturnPet(pet->transform());
    // Forgotten once returned: a later LoadHat or LoadPet would otherwise return a model that
    // someone else may be using by then.
    currentHat = nullptr;
    currentPet = nullptr;
}

}  // namespace game
