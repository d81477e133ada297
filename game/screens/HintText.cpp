/*
 * Hides its own object once the game is over, the player has moved or time runs out; each enabling
 * restarts the timer and the origin it measures from.
 */
#include "game/screens/HintText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace game {

void HintText::OnEnable() {
    if (!player)
        if (engine::GameObject* found = engine::GameObject::Find("Player")) player = found->transform();
    shownFor = 0.0f;
    if (player) from = player->Position();
}

void HintText::Update() {
    shownFor += engine::Time::deltaTime;
    const bool over = GameManager::Instance && GameManager::Instance->gameState == GameState::GameOver;
    // Along the floor: settling on it is no step.
    const glm::vec3 d = player ? player->Position() - from : glm::vec3(0.0f);
    // Distance from the origin, not path length: pacing within half a unit does not count.
    const bool walked = glm::length(glm::vec2(d.x, d.z)) > WALKED;
    if (over || walked || shownFor >= showSeconds) gameObject()->SetActive(false);
}

}  // namespace game
