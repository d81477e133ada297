#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace content::ui {

// The player's money on a shade between two anchor points of its parent: the
// gem and the amount, which follows the money as it changes.
void MoneyLabel(engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax);

}  // namespace content::ui
