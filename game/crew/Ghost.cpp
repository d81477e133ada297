#include "game/crew/Ghost.h"

namespace game {

void Ghost::SetTask(const std::vector<engine::Ref<TaskObject>>& _listTask, int32_t _currentTask) {
    listTask.insert(listTask.end(), _listTask.begin(), _listTask.end());
    currentTask = _currentTask;
}

}  // namespace game
