#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/TaskObject.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

using Step = AutoplayPlanner::Step;

constexpr float FRAME = 1.0f / 60.0f;
// A person's pause before pressing a button that just showed.
constexpr float REACTION = 0.5f;
constexpr float REPLAN_EVERY = 0.5f;
// Slack on the crew's sight (units) and on every body's hiding (seconds)
// for the forecast's errors: planned with the first that finds a way, and
// tried another way on each new attempt.
struct Caution {
    float sight;
    float slack;
};
constexpr Caution CAUTIONS[][2] = {{{0.8f, 1.0f}, {0.3f, 0.4f}},
                                   {{0.5f, 1.5f}, {0.15f, 0.5f}},
                                   {{1.1f, 1.0f}, {0.5f, 0.3f}},
                                   {{0.3f, 2.0f}, {0.1f, 0.5f}},
                                   {{0.2f, 0.5f}, {0.0f, 0.0f}}};
constexpr float NOW_MARGIN = 0.15f;
constexpr float ARRIVED = 0.6f;
// The stick is pushed this far, well past full deflection.
constexpr float STICK_PIXELS = 100.0f;
// With no whole plan, kill anyway once the crew is this close to done, or
// after this long (a crew whose stations do not add up to done).
constexpr float DESPERATE_PROGRESS = 0.85f;
constexpr float DESPERATE_AFTER = 90.0f;
// A crew that cannot move on (stuck in each other's way) is killed even in
// sight, so the level ends.
constexpr float HOPELESS_AFTER = 300.0f;
// A crewmate that has not got on for this long is taken to stay where it is.
constexpr float STUCK_SPEED = 0.3f;
constexpr float STUCK_AFTER = 3.0f;
// A run that never ends is a bug, not a level.
constexpr float LONGEST_ATTEMPT = 1800.0f;

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool ButtonShows(const engine::Ref<engine::Transform>& holder, const game::ActionButton* button) {
    return holder && holder->gameObject()->activeInHierarchy() && button && button->OnClick;
}

// The knife and the broom walk straight at their target: nothing solid may
// stand in between, or the player would press against it for good.
bool ClearLine(const glm::vec3& from, const engine::Transform* target) {
    const glm::vec3 lift(0.0f, 0.6f, 0.0f);
    const glm::vec3 to = target->Position() + lift;
    glm::vec3 d = to - (from + lift);
    d.y = 0.0f;
    const float length = glm::length(d);
    if (length < 0.5f) return true;
    const glm::vec3 dir = d / length;
    const glm::vec3 start = from + lift + dir * 0.45f;  // outside the player's own capsule
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({start, dir}, length - 0.45f, engine::LayerMask::Bit(0), hit)) return true;
    return hit.collider->transform()->IsChildOf(target) || hit.collider->transform() == target;
}

// How near a body it sees, on the floor: its radar and the body's volume.
float SightOf(const game::Crewmate& c, float margin) {
    const float radar = c.radar ? c.radar->radius : content::FigureParts::SIGHT_RADIUS;
    return radar + content::Bodies::BODY_TRIGGER_RADIUS + margin;
}

// When the crewmate began the work it is doing, read off its task bar.
float WorkStart(const game::Crewmate& c, float now) {
    const auto& tasks = c.listTask;
    if (!c.sliderTask || c.currentTask < 0 || c.currentTask >= static_cast<int32_t>(tasks.size()) ||
        !tasks[static_cast<size_t>(c.currentTask)])
        return now;
    return now - c.sliderTask->value() * tasks[static_cast<size_t>(c.currentTask)]->timeToDone;
}

}  // namespace

Autoplay::Autoplay(engine::ScriptedInput& input, const CommandLine& options)
    : input(input), options(options), target(options.levelsFrom ? options.levelsFrom : options.level.value_or(0)) {}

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
        engine::World* world = engine::World::Current();
        player = world->FindObjectOfType<game::Player>();
        allCrew.clear();
        for (game::Crewmate* c : world->FindObjectsOfType<game::Crewmate>(/*includeInactive=*/true)) allCrew.push_back(c);
        allBodies.clear();
        for (game::Body* b : world->FindObjectsOfType<game::Body>(/*includeInactive=*/true)) allBodies.push_back(b);
        engine::Debug::Log("autoplay: level %d attempt %d", level.level, attempt.number);
        crew.clear();
        plan = {};
        holding = false;
        nextTapAt = now + REACTION;
        nextPlanAt = 0.0f;
    }
    switch (gm->gameState) {
        case game::GameState::Start:
        case game::GameState::Pause:
            attempt.begun = true;
            if (now >= nextTapAt && input.Idle() && TapButton("ButtonStart")) nextTapAt = now + REACTION;
            return;
        case game::GameState::Running:
            if (attempt.startedAt < 0.0f) attempt.startedAt = now;
            // A person reads a popup and closes it.
            if (input.Idle() && now >= nextTapAt && TapButton("ButtonOk")) {
                nextTapAt = now + REACTION;
                return;
            }
            if (now - attempt.startedAt > LONGEST_ATTEMPT) {
                engine::Debug::LogWarning("autoplay: level %d does not end", level.level);
                attempt.endedAt = now;
                Report("error");
                NextLevel();
                return;
            }
            if (player) Play(level, *player);
            return;
        case game::GameState::GameOver:
            // Until the new level starts, the state is still the last level's end.
            if (!attempt.begun) return;
            break;
    }
    if (attempt.endedAt < 0.0f) {
        Let();
        attempt.endedAt = now;
        attempt.kills = attempt.crewAtStart - level.numCrewmate;
        attempt.win = gm->currentLevel != attempt.levelAtStart;
        nextTapAt = now + REACTION;
        engine::Debug::Log("autoplay: level %d over at t=%.1f, %s, %d kills", level.level, static_cast<double>(now),
                           attempt.win ? "won" : "lost", attempt.kills);
        for (const auto& ref : allCrew)
            if (ref && ref->isSuprise) {
                const glm::vec3 p = ref->transform()->Position();
                engine::Debug::Log("autoplay:   reported by %s at (%.2f %.2f)", ref->gameObject()->name.c_str(),
                                   static_cast<double>(p.x), static_cast<double>(p.z));
            }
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
        target = target % game::Constant::MAX_LEVEL + 1;  // the levels wrap round, as the game's do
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
    target = target % game::Constant::MAX_LEVEL + 1;
    tries = 0;
    attempt = {};
    SkipUnplayable();
    if (!done) GoToTarget();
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

// ---- playing ----

void Autoplay::Observe(float now) {
    const size_t crewBefore = crew.size();
    const size_t bodiesBefore = bodies.size();
    crew.clear();
    for (const auto& ref : allCrew) {
        game::Crewmate* c = ref.Get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->isActived || c->isSuprise) continue;
        crew.push_back(c);
        // Standing still counts from the first look, not from the game's start.
        Memory& m = memory.try_emplace(c, Memory{now, now, {}}).first->second;
        // The forecast needs to know when the work at a station began: its
        // task bar tells, even of work that began while the bot looked away.
        if (c->isDoingTask) m.workStart = WorkStart(*c, now);
        if (c->isDoingTask || !c->meshAgent || glm::length(c->meshAgent->velocity()) > STUCK_SPEED) m.movingAt = now;
    }
    bodies.clear();
    for (const auto& ref : allBodies)
        if (ref && ref->gameObject()->activeInHierarchy()) bodies.push_back(ref.Get());
    // The plan names crewmates and bodies by place in these lists.
    if (crew.size() != crewBefore || bodies.size() != bodiesBefore) nextPlanAt = 0.0f;
}

void Autoplay::Replan(game::LevelManager& level, game::Player& player, float now) {
    engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>();
    if (!nav) return;
    AutoplayPlanner::Situation s;
    s.now = now;
    s.player = player.transform()->Position();
    s.broom = level.level >= game::Constant::LEVEL_UNLOCK_BROOM;
    s.progress = level.currentPercentTask;
    for (const auto& ref : crew) {
        Memory& m = memory[ref.Get()];
        m.forecast.Refresh(*ref, now, m.workStart, now - m.movingAt > STUCK_AFTER, *nav);
    }
    for (game::Body* body : bodies)
        s.bodies.push_back({body->transform()->Position(), now, AutoplayForecast::NEVER,
                            s.broom && player.targetBroom != body->transform()});
    const auto& cautions = CAUTIONS[static_cast<size_t>(attempt.number - 1) % std::size(CAUTIONS)];
    for (const Caution& caution : cautions) {
        s.slack = caution.slack;
        s.crew.clear();
        for (const auto& ref : crew) s.crew.push_back({&memory[ref.Get()].forecast, SightOf(*ref, caution.sight)});
        plan = planner.Make(s);
        if (plan.complete) break;
    }
    nextPlanAt = now + REPLAN_EVERY;
    if (now >= nextLogAt) {
        engine::Debug::Log("autoplay: t=%.1f progress=%.2f crew=%zu bodies=%zu plan=%zu%s", static_cast<double>(now),
                           static_cast<double>(s.progress), s.crew.size(), s.bodies.size(), plan.steps.size(),
                           plan.complete ? " complete" : "");
        nextLogAt = now + 5.0f;
    }
}

void Autoplay::Play(game::LevelManager& level, game::Player& player) {
    const float now = engine::Time::time;
    // Watched every frame, busy or not: the forecast starts from what it saw.
    Observe(now);
    if (!input.Idle()) return;
    if (player.isAttack || player.target || player.isBroom || player.targetBroom) {
        Let();
        if (now >= nextLogAt) {
            const glm::vec3 p = player.transform()->Position();
            engine::Debug::Log("autoplay: t=%.1f busy: attack %d, target %d, broom %d/%d, at (%.2f %.2f)",
                               static_cast<double>(now), player.isAttack, static_cast<bool>(player.target), player.isBroom,
                               static_cast<bool>(player.targetBroom), static_cast<double>(p.x), static_cast<double>(p.z));
            nextLogAt = now + 5.0f;
        }
        return;
    }

    if (now >= nextPlanAt) Replan(level, player, now);
    if (SweepInReach(player)) return;
    const glm::vec3 here = player.transform()->Position();

    // Once a body lies there, waiting only lets the crew find it.
    if (!plan.steps.empty() && (plan.complete || !bodies.empty() || Desperate(level, now))) {
        Follow(plan.steps.front(), player, now);
        return;
    }
    // No way through yet and nothing to be found: pick up the key, else keep
    // near the crew until one shows.
    game::GameManager* gm = game::GameManager::Instance;
    if (bodies.empty() && gm->keyObject && gm->keyObject->activeInHierarchy()) {
        SteerTo(gm->keyObject->transform()->Position(), here);
        return;
    }
    if (!plan.steps.empty() && plan.steps.front().kind == Step::Kind::Kill) {
        const Step& step = plan.steps.front();
        if (Flat(here, step.where) > ARRIVED) SteerTo(step.where, here); else Let();
        return;
    }
    // No plan at all with a body about to be found: go for the nearest.
    if ((!bodies.empty() || Desperate(level, now)) && !crew.empty()) {
        game::Crewmate* nearest = nullptr;
        for (const auto& c : crew)
            if (!nearest || Flat(c->transform()->Position(), here) < Flat(nearest->transform()->Position(), here))
                nearest = c.Get();
        if (ButtonShows(nearest->canvasHUD, nearest->buttonKill.Get()) && KillIfSafe(*nearest)) return;
        SteerTo(nearest->transform()->Position(), here);
        return;
    }
    Let();
}

bool Autoplay::SweepInReach(game::Player& player) {
    // The plan may rather have the next kill first; without one, a body
    // that is not there cannot be found.
    const Step* next = plan.steps.empty() ? nullptr : &plan.steps.front();
    for (size_t b = 0; b < bodies.size(); ++b) {
        game::Body* body = bodies[b];
        const bool planned = next && next->kind == Step::Kind::Sweep && next->target == static_cast<int>(b);
        if ((planned || !plan.complete) && ButtonShows(body->canvasHUD, body->buttonBroom.Get()) &&
            ClearLine(player.transform()->Position(), body->transform())) {
            TapWorld(body->buttonBroom->transform()->Position());
            nextPlanAt = 0.0f;
            return true;
        }
    }
    return false;
}

bool Autoplay::Desperate(const game::LevelManager& level, float now) const {
    return level.currentPercentTask >= DESPERATE_PROGRESS || now - attempt.startedAt >= DESPERATE_AFTER;
}

void Autoplay::Follow(const Step& step, game::Player& player, float now) {
    const glm::vec3 here = player.transform()->Position();
    if (step.kind == Step::Kind::Sweep) {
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
        if (!ClearLine(here, victim.transform())) {
            // Something stands between: come round it.
            SteerTo(victim.transform()->Position(), here);
            return;
        }
        if ((now >= step.time - FRAME || now - attempt.startedAt >= HOPELESS_AFTER) && KillIfSafe(victim)) return;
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
    const bool hopeless = engine::Time::time - attempt.startedAt >= HOPELESS_AFTER;
    for (const auto& other : crew)
        if (!hopeless && other && other.Get() != &victim &&
            Flat(other->transform()->Position(), lies) <= SightOf(*other, NOW_MARGIN))
            return false;
    if (!ClearLine(player->transform()->Position(), victim.transform())) return false;
    engine::Debug::Log("autoplay: t=%.2f kill %s at (%.2f %.2f)", static_cast<double>(engine::Time::time),
                       victim.gameObject()->name.c_str(), static_cast<double>(lies.x), static_cast<double>(lies.z));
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
