#pragma once
#include <deque>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/AutoplayBot.h"
#include "app/AutoplayPlanner.h"
#include "app/PersonEyes.h"
#include "app/PersonMemory.h"

namespace app {

class AutoplayHands;

// A bot that plays with what a person has: what the screen shows (the
// crewmates in the camera's view with their sight rings and task bars, the
// bodies, the HUD), seen a reaction time late, a thumb that swings the stick
// at a finite pace, and a memory of what it saw instead of the crew's task
// lists. It looks for the crew, learns where each one works, and strikes
// when its guesses say no one will come upon the bodies in time.
class PersonBot : public AutoplayBot {
public:
    // Seconds from the screen to a decision.
    static constexpr float LATE = 0.25f;
    // The thumb's pace on the stick, in full deflections per second.
    static constexpr float STICK_RATE = 6.0f;

    explicit PersonBot(AutoplayHands& hands) : hands(hands) {}

    void Begin(int attempt) override;
    void Play(game::LevelManager& level, float now, float playing) override;
    // Still watching: the camera shows who found which body.
    void Over() override;

private:
    // Takes in what was seen LATE ago; false before anything was.
    bool Notice(float now);
    void Replan(const game::LevelManager& level, float now);
    void Follow(const AutoplayPlanner::Step& step, float now, float playing);
    enum class Hurry { None, Sweep, BodyLying, OutOfTime };
    bool KillIfSafe(const PersonMemory::Crewmate& victim, const PersonEyes::Crewmate& seen, float now, Hurry hurry);
    bool SweepInReach();
    // One at hand whose body can be swept before anyone comes by dies now.
    bool KillToSweep(float now);
    // At the switch, with one at hand that only a ring keeps alive, the
    // lights go out; in the dark, one whose body is swept before anyone's
    // small ring (or the lit ring, once they are back) comes by dies.
    bool Darken(float now);
    // Walks to the light switch and taps its button; false when there is none.
    bool PutOutLights(float now);
    // No plan, and no time to wait for one.
    void Rush(float now, Hurry hurry);
    // Walks to the part of the level looked at longest ago.
    void Explore();
    // Goes to where the crewmate should be.
    void Seek(const PersonMemory::Crewmate& c);
    // Heads for the nearest station off screen that lies the way a marker
    // points; false when none does.
    bool Toward(const glm::vec2& way);
    // A marker of a crewmate never seen yet, if one shows.
    const PersonEyes::Marker* NewcomerMarker() const;
    // Keeps the crew in sight while no way through shows.
    void Watch(float now);
    // Short of time: the crew is nearly done, or the level has gone on long.
    bool Desperate(float playing) const;
    Hurry Pressed(float playing) const;
    static bool Walking(const PersonMemory::Crewmate& c);
    // Taps where a button over something seen `at` (`atBefore` in the view
    // before) shows by the time the tap lands.
    bool TapLed(const PersonEyes::Button& button, const glm::vec3& at, const glm::vec3* atBefore, float now);

    AutoplayHands& hands;
    PersonEyes eyes;
    PersonMemory memory;
    int attempt = 0;
    // Where bodies were seen lying on this level's earlier attempts.
    std::vector<glm::vec3> levelBodies;
    // Where kills of this level's earlier attempts were found soon after,
    // and this attempt's last kill so far.
    std::vector<glm::vec3> foundKills;
    float lastKillAt = -1.0f;
    glm::vec3 lastKill{0.0f};
    float lastLook = 0.0f;
    const PersonEyes::View* view = nullptr;  // the one decided on
    const PersonEyes::View* before = nullptr;  // a little older, for how things move
    float takenUpTo = -1.0f;
    glm::vec3 here{0.0f};  // where the player is by now, as far as it can tell
    // What the thumb asked of the player lately (velocity on the floor, x z), frame by frame.
    std::deque<std::pair<float, glm::vec2>> strokes;
    glm::vec3 ownShift{0.0f};  // how far the player went since the view decided on
    float handsFreeAt = 0.0f;
    float darkFrom = -1.0f;  // the lights were seen to go out then
    float nextPlanAt = 0.0f;
    float nextLogAt = 0.0f;
    size_t crewPlanned = 0;
    size_t bodiesPlanned = 0;
    AutoplayPlanner planner;
    AutoplayPlanner::Plan plan;
    bool sure = false;  // the plan accounts for every crewmate
    bool toSwitch = false;  // the plan starts with the lights going out
    bool broom = false;  // the level hands the player the broom
    std::vector<PersonMemory::Crewmate*> planCrew;
    std::vector<glm::vec3> planBodies;
};

}  // namespace app
