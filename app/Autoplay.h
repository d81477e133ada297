#pragma once
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "app/AutoplayForecast.h"
#include "app/AutoplayPlanner.h"
#include "app/CommandLine.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine
namespace game {
class Body;
class Crewmate;
class LevelManager;
class Player;
}  // namespace game

namespace app {

// A bot that plays hunt levels the way a person would, through the same
// input: it presses the start button, steers with the joystick, taps the
// kill and broom buttons where they show on screen, and presses next or
// retry at the end. It reads the game's state to decide. With --levels A-B
// it plays those levels in order, each until won or --attempts times, and
// prints one JSON line per attempt on standard output; a level that cannot
// be played, or never ends, gets a line with "result":"error".
class Autoplay : public engine::System {
public:
    Autoplay(engine::ScriptedInput& input, const CommandLine& options);

    // After the frame's input is in: looks at the game and queues the next moves.
    void Input() override;

    bool Done() const { return done; }
    // Fixed 1/60 s frames as fast as the CPU allows until the bot is done
    // (or --frames / --seconds run out).
    int RunHeadless(engine::World& world);

private:
    struct Memory {
        float workStart = 0.0f;
        float movingAt = 0.0f;  // last time it walked or worked
        AutoplayForecast forecast;
    };
    struct Attempt {
        engine::Ref<game::LevelManager> level;
        int number = 0;
        int crewAtStart = 0;
        int levelAtStart = 0;
        float startedAt = -1.0f;
        float endedAt = -1.0f;
        int kills = 0;
        bool win = false;
        bool begun = false;     // the level has started: its state is its own
        bool reported = false;  // its JSON line is out
    };

    void InLevel(game::LevelManager& level);
    void InLoseScene(bool byTasks);
    void GoToTarget();
    void Play(game::LevelManager& level, game::Player& player);
    void Observe(float now);
    void Replan(game::LevelManager& level, game::Player& player, float now);
    void Follow(const AutoplayPlanner::Step& step, game::Player& player, float now);
    bool KillIfSafe(game::Crewmate& victim);
    // Taps the broom over a body in reach if the plan sweeps it next, or
    // there is no whole plan; true if it did.
    bool SweepInReach(game::Player& player);
    // No unseen way through is left to wait for.
    bool Desperate(const game::LevelManager& level, float now) const;
    void Report(const char* result);
    void Print(int level, int number, const char* result, float seconds, int kills);
    void NextLevel();
    // A level the game refused has no scene: it gets a "result":"error" line
    // and the bot goes on to the next one of its range.
    void SkipUnplayable();

    // ---- hands ----
    bool TapButton(const char* objectName);
    bool TapWorld(const glm::vec3& point);
    void SteerTo(const glm::vec3& goal, const glm::vec3& from);
    void Hold(glm::vec2 direction);
    void Let();

    engine::ScriptedInput& input;
    const CommandLine& options;
    int target = 0;  // level being played; 0 until the first level shows
    int tries = 0;  // attempts at `target` so far
    bool done = false;
    Attempt attempt;
    float nextTapAt = 0.0f;
    float nextPlanAt = 0.0f;
    float nextLogAt = 0.0f;
    bool holding = false;
    glm::vec2 stickCentre{0.0f};
    std::map<const game::Crewmate*, Memory> memory;
    // The level's figures, found once per attempt: looking them up is dear.
    engine::Ref<game::Player> player;
    std::vector<engine::Ref<game::Crewmate>> allCrew;
    std::vector<engine::Ref<game::Body>> allBodies;
    std::vector<engine::Ref<game::Crewmate>> crew;  // alive, in the plan's order
    std::vector<game::Body*> bodies;                // lying now
    AutoplayPlanner planner;
    AutoplayPlanner::Plan plan;
};

}  // namespace app
