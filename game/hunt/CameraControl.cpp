#include "game/hunt/CameraControl.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "game/core/GameManager.h"

namespace game {

void CameraControl::Start() {
    if (!target)
        if (engine::GameObject* player = engine::GameObject::Find("Player")) target = player->transform();
    Place(heightStart, distanceStart, angleStart);
}

void CameraControl::LateUpdate() {
    // Frozen from the level's end on, so a glide to a reporter is not undone.
    if (GameManager::Instance && GameManager::Instance->gameState == GameState::GameOver) return;
    Place(height, distance, angle);
}

void CameraControl::Place(float h, float d, float a) {
    transform()->SetEulerAngles({a, 0.0f, 0.0f});
    if (!target) return;
    const glm::vec3 p = target->Position();
    transform()->SetPosition({p.x, p.y + h, p.z - d});
}

void CameraControl::MoveCamToReporter(engine::Transform* _reporter) {
    transform()->SetEulerAngles({angle, 0.0f, 0.0f});
    const glm::vec3 p = _reporter->Position();
    engine::Tween::Move(transform(), {p.x, p.y + height, p.z - distance}, TIME_MOVE_TO_REPORTER);
}

void CameraControl::ShowFireWorkMoney() {
    if (!fireworkMoney) return;
    fireworkMoney->SetActive(true);
    Invoke("HideFireWorkMoney", TIME_FIREWORK, [this] {
        if (fireworkMoney) fireworkMoney->SetActive(false);
    });
}

}  // namespace game
