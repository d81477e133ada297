#include "game/crew/StationWork.h"

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/TaskObject.h"

namespace game {

engine::Tween WorkStation(engine::Component* worker, engine::Slider* slider, const TaskObject& station,
                          float seconds, std::function<void()> then) {
    slider->SetValue(0.0f);
    const float percent = station.percent;
    engine::Ref<engine::Slider> bar = slider;
    return engine::Tween::To(0.0f, 1.0f, seconds,
                             [bar](float value) {
                                 if (bar) bar->SetValue(value);
                             })
        .SetTarget(worker)
        .OnComplete([percent, then = std::move(then)] {
            LevelManager::Instance->AddProcessTask(percent);
            then();
        });
}

}  // namespace game
