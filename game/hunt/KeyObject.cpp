#include "game/hunt/KeyObject.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void KeyObject::OnEnable() {
    // Drawn in this order so a seeded run spins the key the same way.
    const float x = engine::Random::Range(0.0f, 2.0f);
    const float y = engine::Random::Range(0.0f, 2.0f);
    const float z = engine::Random::Range(0.0f, 2.0f);
    vt = {x, y, z};
    if (mBody) mBody->AddTorque(vt, engine::ForceMode::Impulse);
}

}  // namespace game
