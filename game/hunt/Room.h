#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The trigger volume of a room, counting the crewmates inside it, so the
// vent trip can prefer occupied rooms.
class Room : public engine::Component {
public:
    int32_t numCremates = 0;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
