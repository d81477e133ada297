#pragma once
#include <map>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/AutoplayForecast.h"
#include "app/AutoplayPlanner.h"
#include "engine/core/Ref.h"

namespace game {
class Body;
class Crewmate;
class Ghost;
class Player;
}  // namespace game

namespace app {

class AutoplayHands;

// The bot that knows the whole level: it reads every crewmate's task list
// and timers to forecast the crew, and plans kills no crewmate will find.
class ExpertBot : public AutoplayBot {
public:
    explicit ExpertBot(AutoplayHands& hands) : hands(hands) {}

    void Begin(int attempt) override;
    void Play(game::LevelManager& level, float now, float playing) override;

private:
    struct Memory {
        float workStart = 0.0f;
        float movingAt = 0.0f;  // last time it walked or worked
        AutoplayForecast forecast;
    };

    void Observe(float now);
    void Replan(game::LevelManager& level, game::Player& player, float now);
    void Follow(const AutoplayPlanner::Step& step, game::Player& player, float now);
    bool KillIfSafe(game::Crewmate& victim);
    // Taps the broom over a body in reach if the plan sweeps it next, or
    // there is no whole plan; true if it did.
    bool SweepInReach(game::Player& player);
    // No unseen way through is left to wait for.
    bool Desperate(const game::LevelManager& level) const;

    AutoplayHands& hands;
    int attempt = 0;
    float playing = 0.0f;
    float nextPlanAt = 0.0f;
    float nextLogAt = 0.0f;
    std::map<const game::Crewmate*, Memory> memory;
    // The level's figures, found once per attempt: looking them up is dear.
    engine::Ref<game::Player> player;
    std::vector<engine::Ref<game::Crewmate>> allCrew;
    std::vector<engine::Ref<game::Body>> allBodies;
    struct GhostSeen {
        engine::Ref<game::Ghost> ghost;
        float roseAt = -1.0f;  // when first seen at large
    };
    std::vector<GhostSeen> allGhosts;
    std::vector<engine::Ref<game::Crewmate>> crew;  // alive, in the plan's order
    std::vector<game::Body*> bodies;                // lying now
    AutoplayPlanner planner;
    AutoplayPlanner::Plan plan;
};

}  // namespace app
