#include "app/AutoplayForecast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Slider.h"
#include "game/crew/Crewmate.h"
#include "game/crew/Ghost.h"
#include "game/hunt/TaskObject.h"

namespace app {
namespace {

// Starting and stopping a walk costs a little beyond its length.
constexpr float LEG_OVERHEAD = 0.3f;

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Seconds a ghost floats from `from` to work at `station`: straight, to
// within its arrival window.
float Float(const glm::vec3& from, const glm::vec3& station, float speed) {
    return std::max(Flat(from, station) - game::Ghost::ARRIVAL, 0.0f) / std::max(speed, 0.1f);
}

}  // namespace

const AutoplayForecast::Polyline& AutoplayForecast::Leg(const game::TaskObject* from, const game::TaskObject* to,
                                                        engine::NavMesh& nav) {
    auto [it, fresh] = legs.try_emplace({from, to});
    if (fresh) {
        const glm::vec3 a = from->transform()->Position();
        const glm::vec3 b = to->transform()->Position();
        if (!nav.CalculatePath(a, b, it->second) || it->second.empty()) it->second = {a, b};
    }
    return it->second;
}

void AutoplayForecast::Stand(const glm::vec3& where, float until) {
    while (samples.size() < SAMPLES && start + STEP * static_cast<float>(samples.size()) <= until)
        samples.push_back(where);
}

float AutoplayForecast::Walk(const Polyline& line, float speed, float shortBy, float from) {
    float length = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    const float walked = std::max(length - shortBy, 0.0f);
    const float arrival = from + LEG_OVERHEAD + walked / std::max(speed, 0.1f);
    while (samples.size() < SAMPLES) {
        const float t = start + STEP * static_cast<float>(samples.size());
        if (t > arrival) break;
        float d = std::clamp((t - from - LEG_OVERHEAD * 0.5f) * speed, 0.0f, walked);
        glm::vec3 p = line.front();
        for (size_t i = 1; i < line.size(); ++i) {
            const float piece = glm::distance(line[i - 1], line[i]);
            if (d <= piece) {
                p = piece > 0.0f ? line[i - 1] + (line[i] - line[i - 1]) * (d / piece) : line[i];
                break;
            }
            d -= piece;
            p = line[i];
        }
        samples.push_back(p);
    }
    return arrival;
}

void AutoplayForecast::Refresh(const game::Crewmate& crewmate, float now, float workStart, bool stuck,
                               engine::NavMesh& nav) {
    start = now;
    samples.clear();
    completions.clear();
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
        Polyline line;
        const glm::vec3 goal = tasks[k]->transform()->Position();
        if (!nav.CalculatePath(here, goal, line) || line.empty()) line = {here, goal};
        t = Walk(line, crewmate.moveSpeed, agent->stoppingDistance, t);
        at = line.back();
    } else {
        t = std::max(now, workStart + tasks[k]->timeToDone);
        Stand(at, t);
        completions.push_back({t, tasks[k]->percent, tasks[k]->transform()->Position(), tasks[k]->timeToDone});
        previous = tasks[k].Get();
        ++k;
    }
    for (; k < tasks.size() && samples.size() < SAMPLES; ++k) {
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
    Stand(samples.empty() ? at : samples.back(), NEVER);
}

std::vector<AutoplayForecast::Completion> AutoplayForecast::GhostWork(const game::Ghost& ghost, float now,
                                                                      float wakesAt) {
    std::vector<Completion> out;
    const auto& tasks = ghost.listTask;
    size_t k = static_cast<size_t>(std::max<int32_t>(ghost.currentTask, 0));
    const bool finished = ghost.isDoingTask && !ghost.canvasTask->activeSelf();
    if (finished || k >= tasks.size()) return out;
    float t = std::max(now, wakesAt);
    glm::vec3 at = ghost.transform()->Position();
    for (; k < tasks.size() && tasks[k]; ++k) {
        const float work = game::Ghost::WORK_SLOWDOWN * tasks[k]->timeToDone;
        if (ghost.isDoingTask && k == static_cast<size_t>(ghost.currentTask)) {
            t += (1.0f - ghost.sliderTask->value()) * work;
        } else {
            t += Float(at, tasks[k]->transform()->Position(), ghost.moveSpeed) + work;
            at = tasks[k]->transform()->Position();
        }
        out.push_back({t, tasks[k]->percent});
    }
    return out;
}

std::vector<AutoplayForecast::Completion> AutoplayForecast::GhostAfter(float diedAt, float ghostSpeed) const {
    std::vector<Completion> out;
    auto next = std::find_if(completions.begin(), completions.end(),
                             [diedAt](const Completion& c) { return c.time >= diedAt; });
    // A crewmate done with all its stations leaves the last one to be worked again.
    if (next == completions.end() && !completions.empty()) --next;
    float t = diedAt + game::Ghost::WAKE_DELAY;
    glm::vec3 at = At(diedAt);
    for (; next != completions.end(); ++next) {
        t += Float(at, next->station, ghostSpeed) + game::Ghost::WORK_SLOWDOWN * next->timeToDone;
        at = next->station;
        out.push_back({t, next->percent});
    }
    return out;
}

glm::vec3 AutoplayForecast::At(float time) const {
    const float i = std::clamp((time - start) / STEP, 0.0f, static_cast<float>(samples.size() - 1));
    const size_t lo = static_cast<size_t>(i);
    const size_t hi = std::min(lo + 1, samples.size() - 1);
    return glm::mix(samples[lo], samples[hi], i - static_cast<float>(lo));
}

float AutoplayForecast::FirstWithin(const glm::vec3& point, float radius, float from, float to) const {
    const float last = start + STEP * static_cast<float>(samples.size() - 1);
    const size_t first = static_cast<size_t>(std::max(std::floor((from - start) / STEP), 0.0f));
    for (size_t i = first; i < samples.size(); ++i) {
        const float t = start + STEP * static_cast<float>(i);
        if (t > to) return NEVER;
        if (Flat(samples[i], point) <= radius) return std::max(t, from);
    }
    // Past the horizon it stands where the forecast ends.
    return to > last && Flat(samples.back(), point) <= radius ? std::max(last, from) : NEVER;
}

}  // namespace app
