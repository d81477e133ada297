#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

using Step = AutoplayPlanner::Step;

constexpr float FRAME = 1.0f / 60.0f;
// A person's pause before pressing a button that just showed.
constexpr float REACTION = 0.5f;
constexpr float REPLAN_EVERY = 0.5f;
// Sight beyond the radar: the body's own volume and the forecast's slack.
constexpr float BODY_RADIUS = 0.45f;
constexpr float SIGHT_MARGIN = 0.8f;
constexpr float ARRIVED = 0.6f;
// The stick is pushed this far, well past full deflection.
constexpr float STICK_PIXELS = 100.0f;
// With no whole plan, kill anyway once the crew is this close to done.
constexpr float DESPERATE_PROGRESS = 0.85f;
// A run that never ends is a bug, not a level.
constexpr float LONGEST_ATTEMPT = 900.0f;

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool ButtonShows(const engine::Ref<engine::Transform>& holder, const game::ActionButton* button) {
    return holder && holder->gameObject()->activeInHierarchy() && button && button->OnClick;
}

float SightOf(const game::Crewmate& c) {
    const float radar = c.radar ? c.radar->radius : 4.0f;
    return radar + BODY_RADIUS + SIGHT_MARGIN;
}

}  // namespace

Autoplay::Autoplay(engine::ScriptedInput& input, const CommandLine& options)
    : input(input), options(options), target(options.levelsFrom) {}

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
    const std::string& scene = world->ActiveSceneName();
    if (scene.rfind("Level_", 0) == 0) {
        if (game::LevelManager::Instance) InLevel(*game::LevelManager::Instance);
    } else if (scene == "EjectScene" || scene == "ReportScene") {
        InLoseScene(scene == "ReportScene");
    } else if (target > 0 && scene != "Boot" && scene != "Splash") {
        // A scene the bot does not play (the bonus level): straight on to its level.
        GoToTarget();
    }
}

void Autoplay::GoToTarget() {
    Let();
    game::GameManager::Instance->currentLevel = target;
    engine::World::Current()->LoadScene("Level_" + std::to_string(target));
}

// ---- one level ----

void Autoplay::InLevel(game::LevelManager& level) {
    game::GameManager* gm = game::GameManager::Instance;
    const float now = engine::Time::time;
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
        memory.clear();
        crew.clear();
        plan = {};
        holding = false;
        nextTapAt = now + REACTION;
        nextPlanAt = 0.0f;
        bodiesSeen = 0;
    }
    auto* player = engine::World::Current()->FindObjectOfType<game::Player>();
    switch (gm->gameState) {
        case game::GameState::Start:
        case game::GameState::Pause:
            if (now >= nextTapAt && input.Idle() && TapButton("ButtonStart")) nextTapAt = now + REACTION;
            return;
        case game::GameState::Running:
            if (attempt.startedAt < 0.0f) attempt.startedAt = now;
            if (now - attempt.startedAt > LONGEST_ATTEMPT) {
                engine::Debug::LogWarning("autoplay: level %d does not end", level.level);
                done = true;
                return;
            }
            if (player) Play(level, *player);
            return;
        case game::GameState::GameOver:
            break;
    }
    if (attempt.endedAt < 0.0f) {
        Let();
        attempt.endedAt = now;
        attempt.kills = attempt.crewAtStart - level.numCrewmate;
        attempt.win = gm->currentLevel != attempt.levelAtStart;
        nextTapAt = now + REACTION;
    }
    // The win popup opens a second later, with the level's money paid.
    if (!attempt.win || !game::UIManager::Instance || !game::UIManager::Instance->winPopup ||
        !game::UIManager::Instance->winPopup->activeInHierarchy())
        return;
    if (!attempt.reported) {
        Report("win");
        nextTapAt = now + REACTION;
        if (options.levelsTo > 0 && target >= options.levelsTo) {
            done = true;
            return;
        }
        target += 1;
        tries = 0;
    }
    if (now >= nextTapAt && input.Idle() && TapButton("ButtonRewardClaim")) nextTapAt = now + 3.0f;
}

void Autoplay::InLoseScene(bool byTasks) {
    const float now = engine::Time::time;
    if (!attempt.reported) {
        Report(byTasks ? "lose_tasks" : "lose_report");
        nextTapAt = now + REACTION;
        if (options.levelsTo > 0 && attempt.number >= options.attempts) {
            NextLevel();
            return;
        }
    }
    if (now >= nextTapAt && input.Idle() && TapButton("ButtonRetry")) nextTapAt = now + 3.0f;
}

void Autoplay::NextLevel() {
    if (target >= options.levelsTo) {
        done = true;
        return;
    }
    target += 1;
    tries = 0;
    attempt = {};
    GoToTarget();
}

void Autoplay::Report(const char* result) {
    attempt.reported = true;
    const float seconds = attempt.startedAt < 0.0f ? 0.0f : attempt.endedAt - attempt.startedAt;
    std::printf("{\"level\":%d,\"attempt\":%d,\"result\":\"%s\",\"seconds\":%.1f,\"kills\":%d,\"money\":%d}\n",
                target, attempt.number, result, static_cast<double>(seconds), attempt.kills,
                game::GameManager::Instance->currentMoney);
    std::fflush(stdout);
}

// ---- playing ----

void Autoplay::Observe(float now) {
    crew.clear();
    for (game::Crewmate* c : engine::World::Current()->FindObjectsOfType<game::Crewmate>()) {
        if (!c->isActived || c->isSuprise) continue;
        crew.push_back(c);
        Memory& m = memory[c];
        // The forecast needs to know when the work at a station began.
        if (c->isDoingTask && (!m.wasDoing || m.task != c->currentTask)) m.workStart = now;
        m.wasDoing = c->isDoingTask;
        m.task = c->currentTask;
    }
}

void Autoplay::Replan(game::LevelManager& level, game::Player& player, float now) {
    engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>();
    if (!nav) return;
    AutoplayPlanner::Situation s;
    s.now = now;
    s.player = player.transform()->Position();
    s.broom = level.level >= 20;
    s.progress = level.currentPercentTask;
    for (const auto& ref : crew) {
        Memory& m = memory[ref.Get()];
        m.forecast.Refresh(*ref, now, m.workStart, *nav);
        s.crew.push_back({&m.forecast, SightOf(*ref)});
    }
    for (game::Body* body : engine::World::Current()->FindObjectsOfType<game::Body>())
        s.bodies.push_back({body->transform()->Position(), now, AutoplayForecast::NEVER,
                            s.broom && player.targetBroom != body->transform()});
    bodiesSeen = s.bodies.size();
    plan = planner.Make(s);
    nextPlanAt = now + REPLAN_EVERY;
}

void Autoplay::Play(game::LevelManager& level, game::Player& player) {
    const float now = engine::Time::time;
    if (!input.Idle()) return;
    if (player.isAttack || player.target || player.isBroom || player.targetBroom) {
        Let();
        return;
    }
    const size_t before = crew.size();
    Observe(now);
    engine::World* world = engine::World::Current();
    const auto bodies = world->FindObjectsOfType<game::Body>();

    // A body the broom can reach goes at once.
    if (level.level >= 20)
        for (game::Body* body : bodies)
            if (ButtonShows(body->canvasHUD, body->buttonBroom.Get())) {
                TapWorld(body->buttonBroom->transform()->Position());
                nextPlanAt = 0.0f;
                return;
            }

    if (now >= nextPlanAt || crew.size() != before || bodies.size() != bodiesSeen) Replan(level, player, now);
    const glm::vec3 here = player.transform()->Position();

    if (!plan.steps.empty() && (plan.complete || level.currentPercentTask >= DESPERATE_PROGRESS)) {
        Follow(plan.steps.front(), player, now);
        return;
    }
    // No way through yet: pick up the key, else keep near the crew until one shows.
    game::GameManager* gm = game::GameManager::Instance;
    if (gm->keyObject && gm->keyObject->activeInHierarchy()) {
        SteerTo(gm->keyObject->transform()->Position(), here);
        return;
    }
    if (!plan.steps.empty() && plan.steps.front().kind == Step::Kind::Kill) {
        const Step& step = plan.steps.front();
        if (Flat(here, step.where) > ARRIVED) SteerTo(step.where, here); else Let();
        return;
    }
    Let();
}

void Autoplay::Follow(const Step& step, game::Player& player, float now) {
    const glm::vec3 here = player.transform()->Position();
    if (step.kind == Step::Kind::Sweep) {
        const auto bodies = engine::World::Current()->FindObjectsOfType<game::Body>();
        if (step.target < static_cast<int>(bodies.size())) SteerTo(bodies[static_cast<size_t>(step.target)]->transform()->Position(), here);
        return;
    }
    if (step.target >= static_cast<int>(crew.size()) || !crew[static_cast<size_t>(step.target)]) return;
    game::Crewmate& victim = *crew[static_cast<size_t>(step.target)];
    // Time to spare: fetch the key on the way.
    game::GameManager* gm = game::GameManager::Instance;
    if (gm->keyObject && gm->keyObject->activeInHierarchy()) {
        const glm::vec3 key = gm->keyObject->transform()->Position();
        const float detour = (Flat(here, key) + Flat(key, step.where)) / AutoplayPlanner::WALK_SPEED;
        if (step.time - now > detour + 1.0f) {
            SteerTo(key, here);
            return;
        }
    }
    if (ButtonShows(victim.canvasHUD, victim.buttonKill.Get())) {
        if (now >= step.time - 2.0f * AutoplayForecast::STEP && KillIfSafe(victim)) return;
        Let();
        return;
    }
    const glm::vec3 meet = memory[&victim].forecast.At(std::max(step.time, now));
    if (Flat(here, meet) > ARRIVED)
        SteerTo(step.time - now > 1.0f ? meet : victim.transform()->Position(), here);
    else
        Let();
}

bool Autoplay::KillIfSafe(game::Crewmate& victim) {
    // The plan is a forecast; the crew as it stands now has the last word.
    const glm::vec3 lies = victim.transform()->Position() +
                           (victim.meshAgent ? victim.meshAgent->velocity() : glm::vec3(0.0f)) *
                               AutoplayPlanner::KILL_DELAY;
    for (const auto& other : crew)
        if (other && other.Get() != &victim && Flat(other->transform()->Position(), lies) <= SightOf(*other))
            return false;
    return TapWorld(victim.buttonKill->transform()->Position());
}

// ---- hands ----

bool Autoplay::TapButton(const char* objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    Let();
    input.Tap(rect->ScreenCenter());
    return true;
}

bool Autoplay::TapWorld(const glm::vec3& point) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x >= static_cast<float>(engine::Screen::width()) || screen.y >= static_cast<float>(engine::Screen::height()))
        return false;
    Let();
    input.Tap(glm::vec2(screen));
    return true;
}

void Autoplay::SteerTo(const glm::vec3& goal, const glm::vec3& from) {
    if (Flat(goal, from) <= ARRIVED) {
        Let();
        return;
    }
    glm::vec3 next = goal;
    std::vector<glm::vec3> corners;
    if (engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>())
        if (nav->CalculatePath(from, goal, corners) || !corners.empty())
            for (const glm::vec3& c : corners)
                if (Flat(c, from) > 0.3f) {
                    next = c;
                    break;
                }
    const glm::vec2 d(next.x - from.x, next.z - from.z);
    if (glm::length(d) < 1e-4f) {
        Let();
        return;
    }
    Hold(glm::normalize(d));
}

void Autoplay::Hold(glm::vec2 direction) {
    // Screen up is the world's +z: the camera never turns about the vertical.
    if (!holding) {
        stickCentre = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.22f};
        input.Press(stickCentre);
        holding = true;
    }
    input.MoveTo(stickCentre + direction * STICK_PIXELS);
}

void Autoplay::Let() {
    if (!holding) return;
    input.Release(stickCentre);
    holding = false;
}

}  // namespace app
