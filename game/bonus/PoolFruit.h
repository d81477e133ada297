#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

// The bonus level's one store of fruit: every fruit in play is taken from
// here and comes back here, so none is made or destroyed while it runs.
class PoolFruit : public Singleton<PoolFruit> {
public:
    std::vector<engine::Ref<engine::GameObject>> listObject;  // inactive, children of the pool

    // Enough fruit that the pool never runs dry, however long the level:
    // at most a fruit per hand per throw is alive for a hold, a flight and a
    // burst after a hit at the flight's last moment, and a thrower at its
    // top rate throws once every `minDelayThrow` seconds.
    static int32_t SizeFor(int32_t throwers, float minDelayThrow, float delayToDisappear, float hold);

    // A fruit, now active, out of the pool at random; none when it is empty.
    engine::GameObject* GetObject();
    void AddObject(engine::GameObject* _go);
};

}  // namespace game
