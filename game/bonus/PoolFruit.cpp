/*
 * Keeps the idle fruit: taking one picks a random entry, removes it from the list and activates
 * it, and giving it back parks it inactive under the pool, ready to be drawn again.
 */
#include "game/bonus/PoolFruit.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

int32_t PoolFruit::SizeFor(int32_t throwers, float minDelayThrow, float delayToDisappear, float hold) {
    constexpr int32_t HANDS = 2;
    // Throws start on frames, so one more may fall within the span.
    const auto throws = static_cast<int32_t>(std::floor((hold + 2.0f * delayToDisappear) / minDelayThrow)) + 2;
    return throwers * HANDS * throws;
}

engine::GameObject* PoolFruit::GetObject() {
    if (listObject.empty()) return nullptr;
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listObject.size())));
    engine::GameObject* fruit = listObject[i].Get();
    // The entry goes even when its fruit no longer exists, so a dead handle yields null once and
    // is not drawn again.
    listObject.erase(listObject.begin() + static_cast<std::ptrdiff_t>(i));
    if (fruit) fruit->SetActive(true);
    return fruit;
}

void PoolFruit::AddObject(engine::GameObject* _go) {
    _go->transform()->SetParent(transform());
    _go->SetActive(false);
    listObject.push_back(_go);
}

}  // namespace game
