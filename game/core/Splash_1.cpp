#include "game/core/Splash_1.h"

#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace game {

void Splash_1::Start() { LoadGame(); }

void Splash_1::LoadGame() {
    engine::Tween::To(0.0f, 0.3f, 2.0f, [this](float value) {
        if (slider) slider->value = value;
    }).SetTarget(this);
    StartCoroutine(LoadSplash());
}

engine::Routine Splash_1::LoadSplash() {
    co_await engine::NextFrame{};
    const auto operation = engine::World::Current()->LoadSceneAsync("Splash");
    co_await engine::Until{[operation] { return operation->isDone; }};
}

}  // namespace game
