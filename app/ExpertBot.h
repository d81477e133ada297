#pragma once
#include <map>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/AutoplayForecast.h"
#include "app/AutoplayPlanner.h"
#include "app/VentRoute.h"
#include "engine/core/Ref.h"

namespace game {
class Body;
class Crewmate;
class Ghost;
class LightOff;
class Player;
}  // namespace game

namespace app {

class AutoplayHands;

// The bot that knows the whole level: it reads every crewmate's task list
// and timers to forecast the crew, and plans kills no crewmate will find.
// Like a person it goes below the floor where the vents are quicker (away
// from a watched pair to a crewmate alone), switches the lights off from
// level 50 to kill in the dark, and claims vent treasure when a video is ready.
class ExpertBot : public AutoplayBot {
public:
    explicit ExpertBot(AutoplayHands& hands) : hands(hands), vents(hands) {}

    void Begin(int attempt) override;
    void Play(game::LevelManager& level, float now, float playing) override;
    // Tells, with --verbose, what the attempt used: vents, the light switch,
    // the broom and the vent treasure.
    void Over() override;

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
    // Walks there, or goes below the floor where the vents are much quicker.
    void Go(const glm::vec3& goal, const glm::vec3& here);
    // The treasure popup is open: claims with a video ready, else declines.
    bool AnswerTreasure();
    // With a video ready and time to spare, drops into the glowing vent.
    bool FetchTreasure(const glm::vec3& here, float now);
    // The light switch of this level, if the player may use it now.
    game::LightOff* LightSwitch(const game::LevelManager& level) const;
    // A plan with the lights off from the moment the player reaches the
    // switch: taken (and true) when it is whole where the plan in the light
    // is not, or ends much sooner.
    bool PlanInTheDark(AutoplayPlanner::Situation s, const game::LevelManager& level, float now);
    void CrewOf(AutoplayPlanner::Situation& s, float margin);
    // Taps the broom over a body in reach if the plan sweeps it next, or
    // there is no whole plan; true if it did.
    bool SweepInReach(game::Player& player);
    // No unseen way through is left to wait for.
    bool Desperate(const game::LevelManager& level) const;

    AutoplayHands& hands;
    VentRoute vents;
    bool rethinkRoute = false;
    int attempt = 0;
    int levelNumber = 0;
    struct Usage {
        int lights = 0;
        int broom = 0;
        int treasure = 0;
        bool told = false;
    } usage;
    std::vector<engine::Ref<game::LightOff>> lightSwitches;
    bool darkening = false;   // on its way to switch the lights off
    float darkUntil = -1.0f;  // while the lights are off, when they come back
    bool treasureLeft = false;
    bool treasureTapped = false;  // dropping into the treasure's vent
    int treasureMisses = 0;
    int popupFrames = 0;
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
