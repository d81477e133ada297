#include "app/AutoplayForecast.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/TaskObject.h"

namespace app {

void AutoplayForecast::Refresh(const game::Crewmate& crewmate, float now, float workStart, bool stuck,
                               engine::NavMesh& nav) {
    Clear(now);
    const glm::vec3 here = crewmate.transform()->Position();
    const auto& tasks = crewmate.listTask;
    const engine::NavMeshAgent* agent = crewmate.meshAgent.Get();
    if (tasks.empty() || !agent || stuck) {
        Stand(here, NEVER);
        return;
    }
    float t = now;
    glm::vec3 at = here;
    size_t k = static_cast<size_t>(std::clamp<int32_t>(crewmate.currentTask, 0, static_cast<int32_t>(tasks.size()) - 1));
    const game::TaskObject* previous = nullptr;
    if (!crewmate.isDoingTask) {
        const Polyline line = Path(here, tasks[k]->transform()->Position(), nav);
        t = Walk(line, crewmate.moveSpeed, agent->stoppingDistance, t);
        at = line.back();
    } else {
        t = std::max(now, workStart + tasks[k]->timeToDone);
        Stand(at, t);
        completions.push_back({t, tasks[k]->percent});
        previous = tasks[k].Get();
        ++k;
    }
    for (; k < tasks.size() && !Full(); ++k) {
        const game::TaskObject* station = tasks[k].Get();
        if (!station) break;
        if (previous) {
            const Polyline& line = Leg(previous, station, nav);
            t = Walk(line, crewmate.moveSpeed, agent->stoppingDistance, t);
            at = line.back();
        }
        const float done = t + station->timeToDone;
        Stand(at, done);
        completions.push_back({done, station->percent});
        t = done;
        previous = station;
    }
    Settle(at);
}

}  // namespace app
