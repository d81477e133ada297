#include "app/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/CarelessBot.h"
#include "app/ChestAutoplay.h"
#include "app/ExpertBot.h"
#include "app/IdleBot.h"
#include "app/PersonBot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
// A person's pause before pressing a button that just showed.
constexpr float REACTION = 0.5f;
// A run that never ends is a bug, not a level.
constexpr float LONGEST_ATTEMPT = 1800.0f;

float StickRate(CommandLine::Bot bot) {
    return bot == CommandLine::Bot::Person ? PersonBot::STICK_RATE : std::numeric_limits<float>::infinity();
}

std::unique_ptr<AutoplayBot> MakeBot(CommandLine::Bot bot, AutoplayHands& hands) {
    switch (bot) {
        case CommandLine::Bot::Person: return std::make_unique<PersonBot>(hands);
        case CommandLine::Bot::Careless: return std::make_unique<CarelessBot>(hands);
        case CommandLine::Bot::Idle: return std::make_unique<IdleBot>();
        case CommandLine::Bot::Expert: break;
    }
    return std::make_unique<ExpertBot>(hands);
}

}  // namespace

Autoplay::Autoplay(engine::ScriptedInput& input, const CommandLine& options)
    : options(options),
      hands(input, StickRate(options.bot)),
      bot(MakeBot(options.bot, hands)),
      bonus(input, hands),
      target(options.levelsFrom ? options.levelsFrom : options.level.value_or(0)) {}

int Autoplay::RunHeadless(engine::World& world) {
    long frames = options.frames ? *options.frames : -1;
    if (options.seconds) frames = static_cast<long>(std::ceil(*options.seconds / FRAME));
    while (!done && frames != 0) {
        world.Step(FRAME);
        if (frames > 0) --frames;
    }
    return 0;
}

void Autoplay::Input() {
    engine::World* world = engine::World::Current();
    if (done || !world || !game::GameManager::Instance) return;
    SkipUnplayable();
    if (done) return;
    const std::string& scene = world->ActiveSceneName();
    if (scene.rfind("Level_", 0) == 0) {
        if (game::LevelManager::Instance) InLevel(*game::LevelManager::Instance);
    } else if (scene == "EjectScene" || scene == "ReportScene") {
        InLoseScene(scene == "ReportScene");
    } else if (scene == "Bonus") {
        bonus.Play(target);
    } else if (target > 0 && scene != "Boot" && scene != "Splash") {
        // A scene the bot does not play: straight on to its level.
        GoToTarget();
    }
}

void Autoplay::GoToTarget() {
    hands.Let();
    // Left by a jump, a level gives back what its player borrowed, as its own end would.
    if (game::GameManager::Instance->mPlayer) game::GameManager::Instance->mPlayer->ReturnObject();
    // As the game's flow goes there: the bonus level first when one is due.
    game::GameManager::Instance->currentLevel = target;
    game::GameManager::Instance->LoadScenenAsync();
}

// ---- one level ----

void Autoplay::InLevel(game::LevelManager& level) {
    game::GameManager* gm = game::GameManager::Instance;
    const float now = engine::Time::time;
    // Taps keep the wall clock's pace: a popup that holds the game's time
    // still must not hold the thumb that closes it.
    const float clock = engine::Time::unscaledTime;
    if (attempt.level != &level) {
        if (target == 0) target = level.level;
        if (level.level != target) {
            GoToTarget();
            return;
        }
        attempt = {};
        attempt.level = &level;
        attempt.number = ++tries;
        attempt.crewAtStart = level.numCrewmate;
        attempt.levelAtStart = gm->currentLevel;
        engine::Debug::Log("autoplay: level %d attempt %d", level.level, attempt.number);
        hands.Forget();
        bot->Begin(attempt.number);
        nextTapAt = clock + REACTION;
    }
    switch (gm->gameState) {
        case game::GameState::Start:
        case game::GameState::Pause:
            attempt.begun = true;
            // A popup over the start screen is read and closed first.
            if (clock >= nextTapAt && hands.Idle() && (hands.TapButton("ButtonOk") || hands.TapButton("ButtonStart")))
                nextTapAt = clock + REACTION;
            return;
        case game::GameState::Running:
            if (attempt.startedAt < 0.0f) attempt.startedAt = now;
            // A person reads a popup and closes it (a vent's treasure holds
            // time until it is), and goes on from a pause.
            if (hands.Idle() && clock >= nextTapAt &&
                (hands.TapButton("ButtonOk") || hands.TapButton("ButtonResume") || hands.TapButton("ButtonNoThank"))) {
                nextTapAt = clock + REACTION;
                return;
            }
            if (now - attempt.startedAt > LONGEST_ATTEMPT) {
                engine::Debug::LogWarning("autoplay: level %d does not end", level.level);
                attempt.endedAt = now;
                Report("error");
                NextLevel();
                if (!done) GoToTarget();
                return;
            }
            bot->Play(level, now, now - attempt.startedAt);
            return;
        case game::GameState::GameOver:
            // Until the new level starts, the state is still the last level's end.
            if (!attempt.begun) return;
            break;
    }
    bot->Over();
    if (attempt.endedAt < 0.0f) {
        hands.Let();
        attempt.endedAt = now;
        attempt.kills = attempt.crewAtStart - level.numCrewmate;
        attempt.win = gm->currentLevel != attempt.levelAtStart;
        nextTapAt = clock + REACTION;
        engine::Debug::Log("autoplay: level %d over at t=%.1f, %s, %d kills", level.level, static_cast<double>(now),
                           attempt.win ? "won" : "lost", attempt.kills);
        for (const game::Crewmate* c : engine::World::Current()->FindObjectsOfType<game::Crewmate>())
            if (c->isSuprise) {
                const glm::vec3 p = c->transform()->Position();
                engine::Debug::Log("autoplay:   reported by %s at (%.2f %.2f)", c->gameObject()->name.c_str(),
                                   static_cast<double>(p.x), static_cast<double>(p.z));
            }
    }
    // A full set of keys opens the chests before the win popup.
    if (attempt.win && PlayChests(hands, clock, nextTapAt)) return;
    // The win popup opens a second later, with the level's money paid; the
    // bonus item's offer may stand in its place.
    const game::UIManager* hud = game::UIManager::Instance;
    const auto shown = [](const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); };
    if (!attempt.win || !hud || !(shown(hud->winPopup) || shown(hud->gachaPanel))) return;
    if (!attempt.reported) {
        Report("win");
        nextTapAt = clock + REACTION;
        if (options.levelsTo > 0 && target >= options.levelsTo) {
            done = true;
            return;
        }
        target = target % game::Constant::MAX_LEVEL + 1;  // the levels wrap round, as the game's do
        tries = 0;
    }
    // Like a person, it says no to the rating request and to the bonus item's
    // video before it claims its money.
    if (clock >= nextTapAt && hands.Idle() &&
        (hands.TapButton("ButtonLater") || hands.TapButton("ButtonNoThanks") || hands.TapButton("ButtonRewardClaim")))
        nextTapAt = clock + REACTION;
}

void Autoplay::InLoseScene(bool byTasks) {
    const float clock = engine::Time::unscaledTime;
    if (!attempt.reported) {
        Report(byTasks ? "lose_tasks" : "lose_report");
        nextTapAt = clock + REACTION;
        if (options.levelsTo > 0 && attempt.number >= options.attempts) {
            NextLevel();
            if (done) return;
        }
    }
    if (clock >= nextTapAt && hands.Idle() && hands.TapButton("ButtonRetry")) nextTapAt = clock + 3.0f;
}

// Out of attempts: the bot still leaves by RETRY, as a person leaves a lose
// scene (which takes its ad down), and the level that reloads hands on to
// the next one.
void Autoplay::NextLevel() {
    if (target >= options.levelsTo) {
        done = true;
        return;
    }
    target = target % game::Constant::MAX_LEVEL + 1;
    tries = 0;
    SkipUnplayable();
}

void Autoplay::SkipUnplayable() {
    const engine::World* world = engine::World::Current();
    for (int skipped = 1; !done && target > 0 && !world->HasScene("Level_" + std::to_string(target)); ++skipped) {
        Print(target, 1, "error", 0.0f, 0);
        if (skipped >= game::Constant::MAX_LEVEL || (options.levelsTo > 0 && target >= options.levelsTo)) {
            done = true;
            return;
        }
        target = target % game::Constant::MAX_LEVEL + 1;
        tries = 0;
    }
}

void Autoplay::Report(const char* result) {
    attempt.reported = true;
    const float seconds = attempt.startedAt < 0.0f ? 0.0f : attempt.endedAt - attempt.startedAt;
    Print(target, attempt.number, result, seconds, attempt.kills);
}

void Autoplay::Print(int level, int number, const char* result, float seconds, int kills) {
    std::printf("{\"level\":%d,\"attempt\":%d,\"result\":\"%s\",\"seconds\":%.1f,\"kills\":%d,\"money\":%d}\n",
                level, number, result, static_cast<double>(seconds), kills, game::GameManager::Instance->currentMoney);
    std::fflush(stdout);
}

}  // namespace app
