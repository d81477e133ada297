/*
 * Flies one diamond per activation: OnEnable scatters the start, draws a delay and a bent path,
 * and the tween's completion runs Land, which deactivates the object so that the next activation
 * can start a new flight.
 */
#include "game/screens/DiamondFly.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Sfx.h"

namespace game {

glm::vec3 DiamondFly::MiddlePoint(const glm::vec3& start, const glm::vec3& des, int c, int d, int f) {
    return {(des.x + start.x) * 0.5f + static_cast<float>(c * d), (des.y + start.y) * 0.5f + static_cast<float>(f),
            0.0f};
}

void DiamondFly::OnEnable() {
    if (!rTransform) return;
    engine::Transform* t = transform();
    engine::Tween::Kill(t);  // a diamond sent again before it landed starts over
    rTransform->SetAnchoredPosition({0.0f, pointOriginY});
    rTransform->SetAnchoredPosition(rTransform->anchoredPosition() +
                                    glm::vec2(engine::Random::Range(-amountPos, amountPos),
                                              static_cast<float>(engine::Random::Range(-SCATTER_Y, SCATTER_Y))));
    timeStart = engine::Random::Range(MIN_DELAY, timeStart);

    // Read after the scatter, since the path is in local coordinates while the scatter was set in
    // anchored ones.
    const glm::vec3 start = t->LocalPosition();
    const int c = engine::Random::Range(200, 300);
    // The upper bound is excluded, so d is -1, 0 or 1: the middle point moves 200 to 299 units to
    // one side, or not at all.
    const int d = engine::Random::Range(-1, 2);
    const int f = engine::Random::Range(-100, 100);
    const std::array<glm::vec3, 2> path{MiddlePoint(start, des, c, d, f), des};
    engine::Tween::LocalPath(t, path, FLIGHT_SECONDS, engine::PathType::CatmullRom, CURVE_SUBDIVISIONS)
        .SetDelay(timeStart)
        .OnComplete([this] { Land(); });
}

void DiamondFly::Land() {
    Sfx::Play(Cue::Coin);
    if (OnCompleteJump) OnCompleteJump(diamond);
    gameObject()->SetActive(false);
}

}  // namespace game
