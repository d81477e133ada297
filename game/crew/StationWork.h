#pragma once
#include <functional>

#include "engine/core/Tween.h"

namespace engine {
class Component;
class Slider;
}  // namespace engine

namespace game {

class TaskObject;

// Works a station for `seconds`, showing the progress on `slider`; when the
// work is done the station's share goes to the crew's progress and `then`
// runs. Tied to `worker`, the work stops when the worker goes: tweens of the
// ship, which outlives every level, would run on.
engine::Tween WorkStation(engine::Component* worker, engine::Slider* slider, const TaskObject& station,
                          float seconds, std::function<void()> then);

}  // namespace game
