#pragma once
#include <memory>

#include "app/AutoplayBot.h"
#include "app/AutoplayHands.h"
#include "app/BonusAutoplay.h"
#include "app/CommandLine.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine
namespace game {
class LevelManager;
}  // namespace game

namespace app {

// Lets a bot play hunt levels through the same input a person uses: it
// presses the start button, closes popups, hands the running level to the
// bot (--bot expert or person) and presses next or retry at the end; the
// bonus level before a bonus turn it plays with BonusAutoplay. With
// --levels A-B it plays those levels in order, each until won or --attempts
// times, and prints one JSON line per attempt on standard output; a level
// that cannot be played, or never ends, gets a line with "result":"error".
class Autoplay : public engine::System {
public:
    Autoplay(engine::ScriptedInput& input, const CommandLine& options);
    // A bot that goes takes its thumb off the stick.
    ~Autoplay() override { hands.Let(); }

    // After the frame's input is in: looks at the game and queues the next moves.
    void Input() override;

    bool Done() const { return done; }
    // Fixed 1/60 s frames as fast as the CPU allows until the bot is done
    // (or --frames / --seconds run out).
    int RunHeadless(engine::World& world);

private:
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
    void Report(const char* result);
    void Print(int level, int number, const char* result, float seconds, int kills);
    void NextLevel();
    // A level the game refused has no scene: it gets a "result":"error" line
    // and the bot goes on to the next one of its range.
    void SkipUnplayable();

    const CommandLine& options;
    AutoplayHands hands;
    std::unique_ptr<AutoplayBot> bot;
    BonusAutoplay bonus;
    int target = 0;  // level being played; 0 until the first level shows
    int tries = 0;  // attempts at `target` so far
    bool done = false;
    Attempt attempt;
    float nextTapAt = 0.0f;
};

}  // namespace app
