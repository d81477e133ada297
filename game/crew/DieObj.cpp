#include "game/crew/DieObj.h"

#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/Flourish.h"

namespace game {
namespace {

// material() hands out the renderer's own copies, leaving the shared
// materials of the other bodies alone.
void Tint(engine::MeshRenderer& renderer, const glm::vec4& color) { renderer.material()->SetColor(color); }

}  // namespace

void DieObj::Start() {
    if (!isActive) return;
    Active(color);
    // Lying there from the start: landed long ago.
    if (splat) splat->Settle();
}

void DieObj::ListRequired(RequiredRefs& refs) const {
    refs.Require(bodyRender, "bodyRender");
    refs.Require(bodyRender_1, "bodyRender_1");
    refs.Require(backPack, "backPack");
    refs.Require(backPack_1, "backPack_1");
    refs.Require(blood, "blood");
}

void DieObj::Active(const glm::vec4& _color) {
    if (!RequiredRefs::Check(*this)) return;
    color = _color;
    Tint(*bodyRender, color);
    Tint(*backPack, color);
    Tint(*backPack_1, color);
    Tint(*bodyRender_1, color);
    gameObject()->SetActive(true);
    Invoke("HideBodyObject", TIME_HIDE_BODY, [this] { HideBodyObject(); });
    engine::Transform* pool = blood->transform();
    engine::Tween::Scale(pool, pool->LocalScale() * BLOOD_GROWTH, TIME_BLOOD);
    if (splat) splat->Play();
}

void DieObj::HideBodyObject() {
    bodyRender->gameObject()->SetActive(false);
    backPack_1->gameObject()->SetActive(false);
}

}  // namespace game
