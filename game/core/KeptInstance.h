#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/FindInstance.h"

namespace game {

// FindInstance for a caller that asks often: the answer is kept until its
// component is destroyed. Components join the end of the world's list, so
// the kept one stays the first that implements I.
template <class I>
class KeptInstance {
public:
    I* Get() {
        if (const engine::Component* c = kept.Get(); c && !c->IsDestroyed()) return instance;
        instance = FindInstance<I>();
        kept = dynamic_cast<engine::Component*>(instance);
        return instance;
    }

private:
    engine::Ref<engine::Component> kept;
    I* instance = nullptr;
};

}  // namespace game
