#include "game/crew/Ghost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/Billboard.h"
#include "game/crew/StationWork.h"

namespace game {

void Ghost::SetTask(const std::vector<engine::Ref<TaskObject>>& _listTask, int32_t _currentTask) {
    listTask.insert(listTask.end(), _listTask.begin(), _listTask.end());
    currentTask = _currentTask;
}

void Ghost::ListRequired(RequiredRefs& refs) const {
    refs.Require(canvasTask, "canvasTask");
    refs.Require(sliderTask, "sliderTask");
}

// Until it wakes it hangs where its crewmate died.
void Ghost::Start() {
    if (!RequiredRefs::Check(*this)) return;
    drawn = WorldIsDrawn();
    Invoke("ActiveGhost", WAKE_DELAY, [this] { ActiveGhost(); });
}

void Ghost::ActiveGhost() { isActived = true; }

void Ghost::Update() {
    if (drawn) FaceMainCamera(canvasTask->transform());
    if (GameManager::Instance->gameState == GameState::Running && isActived) MoveToTask();
}

void Ghost::MoveToTask() {
    if (listTask.empty() || isDoingTask) return;
    engine::Transform* t = transform();
    const glm::vec3 at = t->Position();
    des = listTask[currentTask]->transform()->Position();
    des.y = at.y;
    // Arrival is tested before turning: on the station there is no way to look.
    const float distance = glm::distance(at, des);
    if (distance < ARRIVAL) {
        DoTask();
        return;
    }
    t->LookAt(des);
    // A step is never longer than the way left: a fast ghost on a slow frame
    // would jump past the station, turn, and jump past it again.
    t->SetPosition(at + t->Forward() * std::min(moveSpeed * engine::Time::deltaTime, distance));
}

void Ghost::DoTask() {
    const TaskObject& station = *listTask[currentTask];
    isDoingTask = true;
    canvasTask->SetActive(true);
    IDTweenTask = WorkStation(this, sliderTask.Get(), station, WORK_SLOWDOWN * station.timeToDone, [this] {
        if (currentTask >= static_cast<int32_t>(listTask.size()) - 1) {
            CompleteAllTask();
            return;
        }
        isDoingTask = false;
        currentTask += 1;
        canvasTask->SetActive(false);
        MoveToTask();
    });
}

void Ghost::CompleteAllTask() { canvasTask->SetActive(false); }

}  // namespace game
