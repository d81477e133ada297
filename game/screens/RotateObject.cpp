/*
 * Turns by speed times deltaTime; the default -120 completes a turn in three seconds.
 */
#include "game/screens/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateObject::Update() { transform()->Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime}); }

}  // namespace game
