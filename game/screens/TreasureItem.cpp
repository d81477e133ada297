/*
 * Restarts the pop on each enabling, from scale 0 to 1.
 */
#include "game/screens/TreasureItem.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

namespace game {

void TreasureItem::OnEnable() {
    transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(transform(), 1.0f, POP_SECONDS);
}

}  // namespace game
