/*
 * Play and Settle set the age and wake the object; Update advances the age and Pose derives the
 * scale from it, so a replay midway simply starts over.
 */
#include "game/hunt/Flourish.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Flourish::Play() {
    age = 0.0f;
    plays += 1;
    gameObject()->SetActive(true);
    Pose();
}

void Flourish::PlayAt(const glm::vec3& position) {
    transform()->SetPosition(position);
    Play();
}

void Flourish::Settle() {
    age = TIME_POP;
    gameObject()->SetActive(true);
    Pose();
}

void Flourish::Update() {
    age += engine::Time::unscaledDeltaTime;
    if (!stays && age >= life) {
        gameObject()->SetActive(false);
        return;
    }
    Pose();
}

void Flourish::Pose() {
    float scale = engine::EaseValue(engine::Ease::OutBack, std::min(age / TIME_POP, 1.0f));
    // With a life of 0.4 the shrink begins at 0.25; at 0.325 the factor is 0.075 / 0.15 = 0.5.
    if (!stays) scale *= std::clamp((life - age) / TIME_SHRINK, 0.0f, 1.0f);
    transform()->SetLocalScale(size * scale);
}

}  // namespace game
