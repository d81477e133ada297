/*
 * Answers from the live scene what a bot may tap, walk straight at or be seen from. It keeps no
 * state, so each call reflects the moment it is made.
 */
#include "app/AutoplaySense.h"

#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ActionButton.h"
#include "game/hunt/LevelManager.h"

namespace app {

bool ButtonShows(const engine::Ref<engine::Transform>& holder, const game::ActionButton* button) {
    return holder && holder->gameObject()->activeInHierarchy() && button && button->OnClick;
}

bool ClearLine(const glm::vec3& from, const glm::vec3& to, const engine::Transform* target) {
    const glm::vec3 lift(0.0f, 0.6f, 0.0f);
    glm::vec3 d = to - from;
    d.y = 0.0f;
    const float length = glm::length(d);
    // Leaving here also keeps the division below away from zero and the ray's remaining length,
    // `length - 0.45`, positive.
    if (length < 0.5f) return true;
    const glm::vec3 dir = d / length;
    const glm::vec3 start = from + lift + dir * 0.45f;  // outside the player's own capsule
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({start, dir}, length - 0.45f, engine::LayerMask::Bit(0), hit)) return true;
    // Only the hit the ray reports counts, and it may belong to the target itself or to a part
    // below it.
    return hit.collider->transform()->IsChildOf(target) || hit.collider->transform() == target;
}

float SightOf(float ring, float margin) { return ring + content::Bodies::BODY_TRIGGER_RADIUS + margin; }

float SightOf(const game::Crewmate& c, float margin) {
    // A crewmate without a radar is judged by the figure's default sight.
    return SightOf(c.radar ? c.radar->radius : content::FigureParts::SIGHT_RADIUS, margin);
}

bool BroomUnlocked(const game::LevelManager& level) { return level.level >= game::Constant::LEVEL_UNLOCK_BROOM; }

}  // namespace app
