#pragma once
#include <vector>

#include "app/AutoplayBot.h"
#include "engine/core/Ref.h"

namespace game {
class Crewmate;
class Player;
}  // namespace game

namespace app {

class AutoplayHands;

// A player who kills whoever is nearest without looking who else is there,
// and never sweeps: the balance report's measure of a level that is too easy.
class CarelessBot : public AutoplayBot {
public:
    explicit CarelessBot(AutoplayHands& hands) : hands(hands) {}

    void Begin(int attempt) override;
    void Play(game::LevelManager& level, float now, float playing) override;

private:
    AutoplayHands& hands;
    // Found once per attempt: looking them up every frame is dear.
    engine::Ref<game::Player> player;
    std::vector<engine::Ref<game::Crewmate>> crew;
};

}  // namespace app
