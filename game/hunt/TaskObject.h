#pragma once
#include "engine/core/Component.h"

namespace game {

// A task station. Crewmates and ghosts read its fields; it has no behaviour.
class TaskObject : public engine::Component {
public:
    float timeToDone = 0.0f;  // seconds of work for a crewmate; a ghost takes twice as long
    float percent = 0.0f;     // share of the crew's progress added per finished work
};

}  // namespace game
