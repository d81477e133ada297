#pragma once
#include "app/AutoplayBot.h"

namespace app {

// Presses start and does nothing more: the level ends when the untouched
// crew has finished its tasks, which the balance report times.
class IdleBot : public AutoplayBot {
public:
    void Begin(int) override {}
    void Play(game::LevelManager&, float, float) override {}
};

}  // namespace app
