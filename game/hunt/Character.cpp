/*
 * Gives characters empty default actions and one shared way to dress from the GameManager's
 * current skin and hat.
 */
#include "game/hunt/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"

namespace game {

void Character::Die(glm::vec3 /*_point*/) {}

void Character::Move() {}

void Character::Dress(engine::MeshRenderer* bodyRender, engine::Ref<engine::GameObject>& hat,
                      engine::Transform* hatRoot) {
    GameManager* gm = GameManager::Instance;
    if (bodyRender) {
        auto& copies = bodyRender->materials();
        if (!copies.empty()) {
            // White keeps an earlier tint from colouring the new texture.
            copies[0]->SetColor(glm::vec4(1.0f));
            copies[0]->SetMainTexture(gm->GetTexture(gm->currentSkin));
        }
    }
    // The old hat goes back before the next is requested, so the pool can hand out the same one
    // again.
    if (hat) {
        hat->SetActive(false);
        gm->ReturnHat(hat->transform());
    }
    hat = gm->GetHat(gm->currentHat);
    if (!hat || !hatRoot) return;
    hat->SetActive(true);
    hat->transform()->SetParent(hatRoot, /*worldPositionStays=*/false);
    // Resetting the local pose clears whatever the hat kept from its last use, so it sits exactly
    // on hatRoot.
    hat->transform()->SetLocalPosition(glm::vec3(0.0f));
    hat->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hat->transform()->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game
