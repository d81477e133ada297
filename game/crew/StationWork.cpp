/*
 * Fills a slider from empty to full with a tween bound to the worker, and passes finished work on
 * to the level's progress.
 */
#include "game/crew/StationWork.h"

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/hunt/LevelManager.h"

namespace game {

engine::Tween ShowWorkProgress(engine::Component* worker, engine::Slider* slider, float seconds) {
    slider->SetValue(0.0f);
    engine::Ref<engine::Slider> bar = slider;
    return engine::Tween::To(0.0f, 1.0f, seconds,
                             [bar](float value) {
                                 // The tween can outlast the slider, so the reference is tested on
                                 // each step.
                                 if (bar) bar->SetValue(value);
                             })
        .SetTarget(worker);
}

void AddWorkShare(float percent) { LevelManager::Instance->AddProcessTask(percent); }

}  // namespace game
