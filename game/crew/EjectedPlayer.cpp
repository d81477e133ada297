#include "game/crew/EjectedPlayer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/crew/FlyEject.h"

namespace game {

void EjectedPlayer::ListRequired(RequiredRefs& refs) const {
    refs.Require(bodyRender, "bodyRender");
    refs.Require(hatRoot, "hatRoot");
}

void EjectedPlayer::Start() {
    if (!RequiredRefs::Check(*this)) return;
    GameManager::Instance->mEjectPlayer = this;
    // materials() makes this figure's own copies, so its tint is its alone.
    auto& copies = bodyRender->materials();
    if (copies.size() > 1) copies[1]->SetColor(color);
    if (backPack)
        if (engine::Material* m = backPack->material()) m->SetColor(color);
    LoadLayout();
}

void EjectedPlayer::LoadLayout() {
    GameManager* gm = GameManager::Instance;
    auto& copies = bodyRender->materials();
    if (!copies.empty()) {
        copies[0]->SetColor(glm::vec4(1.0f));
        copies[0]->SetMainTexture(gm->GetTexture(gm->currentSkin));
    }
    currentHat = gm->GetHat(gm->currentHat);
    if (!currentHat) return;
    engine::Transform* hat = currentHat->transform();
    currentHat->SetActive(true);
    hat->SetParent(hatRoot.Get(), /*worldPositionStays=*/false);
    hat->SetLocalPosition(glm::vec3(0.0f));
    hat->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hat->SetLocalScale(glm::vec3(1.0f));
}

void EjectedPlayer::ReturnObject() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // The handle goes with the hat, so it is never given back twice.
    if (currentHat) {
        gm->ReturnHat(currentHat->transform());
        currentHat = nullptr;
    }
    // A figure standing on its own has no tumbling body to stop.
    engine::Transform* parent = transform()->Parent();
    FlyEject* fly = parent ? parent->gameObject()->GetComponent<FlyEject>() : nullptr;
    if (fly) fly->StopBody();
}

void EjectedPlayer::OnDestroy() {
    GameManager* gm = GameManager::Instance;
    if (gm && gm->mEjectPlayer == this) gm->mEjectPlayer = nullptr;
}

}  // namespace game
