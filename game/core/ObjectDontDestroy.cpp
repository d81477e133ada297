#include "game/core/ObjectDontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void ObjectDontDestroy::Awake() {
    // One already destroyed is not counted, so of two made together one stays.
    if (engine::World::Current()->FindObjectsOfType<ObjectDontDestroy>(/*includeInactive=*/true).size() > 1)
        engine::Destroy(gameObject());
    else
        engine::DontDestroyOnLoad(gameObject());
}

}  // namespace game
