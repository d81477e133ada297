#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hunt/TaskObject.h"

namespace game {

// A killed crewmate's ghost, which carries on with its stations. It waits as
// an inactive child of its crewmate until Crewmate::InitGhost hands it the
// stations and lets it go.
class Ghost : public engine::Component {
public:
    std::vector<engine::Ref<TaskObject>> listTask;
    int32_t currentTask = 0;

    void SetTask(const std::vector<engine::Ref<TaskObject>>& _listTask, int32_t _currentTask);
};

}  // namespace game
