#pragma once
#include "engine/core/World.h"

namespace game {

// The live component that implements I (a scene's singleton such as the
// HUD or the ad manager), active or not; none when the scene has none.
template <class I>
I* FindInstance() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<I>(/*includeInactive=*/true) : nullptr;
}

}  // namespace game
