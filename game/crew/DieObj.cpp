#include "game/crew/DieObj.h"

#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

void Tint(engine::MeshRenderer* renderer, const glm::vec4& color) {
    if (!renderer) return;
    // materials() hands out this renderer's own copies, leaving the shared
    // materials of the other bodies alone.
    if (engine::Material* first = renderer->material()) first->SetColor(color);
}

void Hide(engine::MeshRenderer* renderer) {
    if (renderer) renderer->gameObject()->SetActive(false);
}

}  // namespace

void DieObj::Start() {
    if (isActive) Active(color);
}

void DieObj::Active(const glm::vec4& _color) {
    color = _color;
    Tint(bodyRender.Get(), color);
    Tint(backPack.Get(), color);
    Tint(backPack_1.Get(), color);
    Tint(bodyRender_1.Get(), color);
    gameObject()->SetActive(true);
    Invoke("HideBodyObject", TIME_HIDE_BODY, [this] { HideBodyObject(); });
    if (blood) {
        engine::Transform* pool = blood->transform();
        engine::Tween::Scale(pool, pool->LocalScale() * BLOOD_GROWTH, TIME_BLOOD);
    }
}

void DieObj::HideBodyObject() {
    Hide(bodyRender.Get());
    Hide(backPack_1.Get());
}

}  // namespace game
