#pragma once
#include <concepts>

#include "engine/core/Tween.h"
#include "game/hunt/TaskObject.h"

namespace engine {
class Component;
class Slider;
}  // namespace engine

namespace game {

// The progress of a work on `slider` over `seconds`, tied to `worker`: the
// work stops when the worker goes, as tweens of the ship, which outlives
// every level, would run on.
engine::Tween ShowWorkProgress(engine::Component* worker, engine::Slider* slider, float seconds);
// A finished work's share of the crew's progress.
void AddWorkShare(float percent);

// Works a station for `seconds`, showing the progress on `slider`; when the
// work is done the station's share goes to the crew's progress and `then`
// runs. A small `then` (a captured `this`) keeps the whole callback in the
// tween's own storage, so starting a work allocates nothing.
template <std::invocable Then>
engine::Tween WorkStation(engine::Component* worker, engine::Slider* slider, const TaskObject& station,
                          float seconds, Then then) {
    return ShowWorkProgress(worker, slider, seconds).OnComplete([percent = station.percent, then] {
        AddWorkShare(percent);
        then();
    });
}

}  // namespace game
