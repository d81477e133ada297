#pragma once
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {
class EffectDiamond;
}

namespace content::ui {

// The count-up's diamonds, hidden until the effect sends them: they start
// `startY` canvas units below `gem` (an anchor point of `parent`), scattered
// up to `scatterX` sideways, and land on it.
game::EffectDiamond* FlyingDiamonds(engine::Transform* parent, glm::vec2 gem, float startY, float scatterX);

}  // namespace content::ui
