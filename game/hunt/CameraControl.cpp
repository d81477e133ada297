#include "game/hunt/CameraControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "game/core/GameManager.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/OverlayFade.h"

namespace game {
namespace {

// Wobbles per second along the camera's right and up; unrelated, so the
// shake never settles into a line. No draw from the game's random source.
constexpr float SHAKE_RIGHT_HZ = 31.0f;
constexpr float SHAKE_UP_HZ = 23.0f;

}  // namespace

void CameraControl::Start() {
    if (!target)
        if (engine::GameObject* player = engine::GameObject::Find("Player")) target = player->transform();
    Place(heightStart, distanceStart, angleStart);
    placed = transform()->Position();
}

void CameraControl::LateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime;
    // The camera's own place, without last frame's shake, unless someone
    // (the glide) has moved it since.
    glm::vec3 rest = transform()->Position();
    if (rest == placed) rest -= shakeOffset;
    // Frozen from the level's end on, so a glide to a reporter is not undone.
    const bool follows = !(GameManager::Instance && GameManager::Instance->gameState == GameState::GameOver);
    if (holdLeft > 0.0f) {
        holdLeft -= dt;
    } else {
        shakeLeft = std::max(shakeLeft - dt, 0.0f);
        if (follows) {
            Place(height, distance, angle);
            rest = transform()->Position();
        }
    }
    shakeOffset = Shake();
    transform()->SetPosition(rest + shakeOffset);
    placed = transform()->Position();
}

glm::vec3 CameraControl::Shake() const {
    if (shakeLeft <= 0.0f || holdLeft > 0.0f) return glm::vec3(0.0f);
    const float fade = shakeLeft / TIME_SHAKE;
    const float t = engine::Time::unscaledTime;
    const float amount = shakeStrength * fade * fade;
    return amount * (std::sin(t * SHAKE_RIGHT_HZ * 6.2831853f) * transform()->Right() +
                     std::sin(t * SHAKE_UP_HZ * 6.2831853f + 1.3f) * transform()->Up());
}

void CameraControl::Place(float h, float d, float a) {
    transform()->SetEulerAngles({a, 0.0f, 0.0f});
    if (!target) return;
    const glm::vec3 p = target->Position();
    transform()->SetPosition({p.x, p.y + h, p.z - d});
}

void CameraControl::Jolt() {
    if (shakeStrength <= 0.0f) return;
    jolts += 1;
    holdLeft = TIME_HIT_PAUSE;
    shakeLeft = TIME_SHAKE;
}

void CameraControl::MoveCamToReporter(engine::Transform* _reporter) {
    transform()->SetEulerAngles({angle, 0.0f, 0.0f});
    if (reportVignette) reportVignette->Pulse(TIME_REPORT_BEAT + TIME_MOVE_TO_REPORTER);
    const glm::vec3 p = _reporter->Position();
    engine::Tween::Move(transform(), {p.x, p.y + height, p.z - distance}, TIME_MOVE_TO_REPORTER)
        .SetDelay(TIME_REPORT_BEAT);
}

void CameraControl::ShowFireWorkMoney() {
    if (!fireworkMoney) return;
    fireworkMoney->SetActive(true);
    Invoke("HideFireWorkMoney", TIME_FIREWORK, [this] {
        if (fireworkMoney) fireworkMoney->SetActive(false);
    });
}

void CameraControl::Celebrate() {
    if (winBurst && target) winBurst->PlayAt(target->Position());
}

}  // namespace game
