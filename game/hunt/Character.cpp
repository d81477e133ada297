#include "game/hunt/Character.h"

namespace game {

void Character::Die(glm::vec3 /*_point*/) {}

void Character::Move() {}

}  // namespace game
