#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class ScriptedInput;
}  // namespace engine
namespace game {
class Fruit;
class LevelBonus;
class PlayerBonus;
}  // namespace game

namespace app {

class AutoplayHands;

// The bot's hands in the bonus level, through the input a person has: it
// presses the start button, keeps a finger on the screen and drags the
// player under the fruit that will reach the lane first, and at the end
// prints the bonus level's JSON line and claims the money.
class BonusAutoplay {
public:
    // Taps through `hands`; the finger that drags is its own, on `input`.
    BonusAutoplay(engine::ScriptedInput& input, AutoplayHands& hands);

    // One frame of the bonus level played before hunt level `nextLevel`.
    void Play(int nextLevel);

private:
    void Begin(game::LevelBonus& live);
    void Steer(const game::PlayerBonus& player);
    // Where the player should stand: under the fruit it can reach first.
    float GoalX(const game::PlayerBonus& player) const;
    // The finger comes off the screen before a button is tapped.
    bool Tap(const char* objectName);
    void Let();
    void Report(int nextLevel, const game::LevelBonus& live) const;

    engine::ScriptedInput& input;
    AutoplayHands& hands;
    engine::Ref<game::LevelBonus> bonus;
    engine::Ref<game::PlayerBonus> player;
    std::vector<engine::Ref<game::Fruit>> fruit;  // the pool's, found once
    float nextTapAt = 0.0f;
    float startedAt = -1.0f;
    float endedAt = -1.0f;
    bool begun = false;  // the bonus level has started: the state is its own
    bool reported = false;
    bool holding = false;
    glm::vec2 finger{0.0f};
};

}  // namespace app
