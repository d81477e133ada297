#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace game {
class ActionButton;
class Crewmate;
class LevelManager;
}  // namespace game

namespace app {

// What every bot judges by, whatever it knows.

// Distance on the floor.
inline float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The button floats over its holder and takes taps.
bool ButtonShows(const engine::Ref<engine::Transform>& holder, const game::ActionButton* button);

// The knife and the broom walk straight at their target, standing at `to`:
// nothing solid but the target may stand in between, or the player would
// press against it for good.
bool ClearLine(const glm::vec3& from, const glm::vec3& to, const engine::Transform* target);

// How near a body a crewmate sees, on the floor: its sight sphere (the ring
// it shows, `ring` across), the body's volume and `margin`.
float SightOf(float ring, float margin);
float SightOf(const game::Crewmate& c, float margin);

// From this level on the player has the broom.
bool BroomUnlocked(const game::LevelManager& level);

}  // namespace app
