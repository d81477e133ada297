/*
 * Turns the remaining task list of a crewmate or a ghost into timed events. In Refresh, t carries
 * the clock and at the place from walk to work to walk, and each finished station is recorded with
 * its share of progress. The steps run in time order, each starting where the last one ended.
 * GhostWork keeps no state and returns its list, using the ghost's own travel time and scaled work
 * time.
 */
#include "app/AutoplayForecast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Slider.h"
#include "game/crew/Crewmate.h"
#include "game/crew/Ghost.h"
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
        // Work under way ends timeToDone after it began, but not in the past: begun at 10 with 4
        // seconds to do, it ends at 14, or now if that is later.
        t = std::max(now, workStart + tasks[k]->timeToDone);
        Stand(at, t);
        completions.push_back({t, tasks[k]->percent, tasks[k]->transform()->Position(), tasks[k]->timeToDone});
        previous = tasks[k].Get();
        ++k;
    }
    // After a walk in progress previous is still null, so the first pass adds only the work at the
    // station just reached.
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
        completions.push_back({done, station->percent, station->transform()->Position(), station->timeToDone});
        t = done;
        previous = station;
    }
    Settle(at);
}

std::vector<CrewForecast::Completion> AutoplayForecast::GhostWork(const game::Ghost& ghost, float now,
                                                                  float wakesAt) {
    std::vector<Completion> out;
    const auto& tasks = ghost.listTask;
    size_t k = static_cast<size_t>(std::max<int32_t>(ghost.currentTask, 0));
    // A ghost marked as working while its task canvas is off counts as finished and yields an
    // empty list.
    const bool finished = ghost.isDoingTask && !ghost.canvasTask->activeSelf();
    if (finished || k >= tasks.size()) return out;
    float t = std::max(now, wakesAt);
    glm::vec3 at = ghost.transform()->Position();
    for (; k < tasks.size() && tasks[k]; ++k) {
        const float work = game::Ghost::WORK_SLOWDOWN * tasks[k]->timeToDone;
        // Only the unfilled part of the slider is left here: at 0.75 of 8 seconds' work, 2 remain.
        if (ghost.isDoingTask && k == static_cast<size_t>(ghost.currentTask)) {
            t += (1.0f - ghost.sliderTask->value()) * work;
        } else {
            t += GhostFloat(at, tasks[k]->transform()->Position(), ghost.moveSpeed) + work;
            at = tasks[k]->transform()->Position();
        }
        out.push_back({t, tasks[k]->percent});
    }
    return out;
}

}  // namespace app
