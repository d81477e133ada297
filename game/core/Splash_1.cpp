#include "game/core/Splash_1.h"

#include <memory>

#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace game {

void Splash_1::Start() { LoadGame(); }

void Splash_1::LoadGame() {
    engine::Tween::To(0.0f, BAR_SHARE, 2.0f, [this](float value) {
        if (slider) slider->value = value;
    }).SetTarget(this);
    StartCoroutine(LoadSplash());
}

engine::Routine Splash_1::LoadSplash() {
    co_await engine::NextFrame{};
    // Polled frame by frame rather than through Until: GCC 12 destroys a
    // capture of a co_await operand twice when the scene load ends the routine.
    const std::shared_ptr<engine::AsyncOperation> operation = engine::World::Current()->LoadSceneAsync("Splash");
    while (!operation->isDone) co_await engine::NextFrame{};
}

}  // namespace game
