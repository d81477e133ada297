#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the root of the persistent hierarchy: the first one survives every
// scene load, and one that arrives with a later scene removes its own object.
class ObjectDontDestroy : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
