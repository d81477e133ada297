#include "app/ExpertBot.h"

#include <algorithm>

#include "app/AutoplayHands.h"
#include "app/AutoplaySense.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/crew/Ghost.h"
#include "game/hunt/BonusTreasure.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/LightOff.h"
#include "game/hunt/Player.h"
#include "game/hunt/TaskObject.h"
#include "game/hunt/Vent.h"

namespace app {
namespace {

using Step = AutoplayPlanner::Step;

constexpr float FRAME = 1.0f / 60.0f;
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
// From the tap on the light switch to the dark, and what the crew sees in
// the dark and in the light.
constexpr float SWITCH_TAP = 0.2f;
constexpr float DARK_SIGHT_RING = game::Constant::RADIUS_RADAR_LIGHT_OFF;
constexpr float LIGHT_SIGHT_RING = game::Constant::RADIUS_RADAR_LIGHT_ON;
// With a whole plan whose first kill is this far off, the dark is tried,
// and taken if it ends the level this much sooner.
constexpr float DARK_WAIT = 3.0f;
constexpr float DARK_GAIN = 4.0f;
// The way to the treasure and back to the plan, with this to spare.
constexpr float TREASURE_SPARE = 2.0f;
constexpr int TREASURE_TRIES = 3;
// A video that has not paid by now never will: the popup is closed.
constexpr int POPUP_PATIENCE = 600;

bool VideoReady() { return game::AdManager::Instance && game::AdManager::Instance->HasReward(); }

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// When the crewmate began the work it is doing, read off its task bar.
float WorkStart(const game::Crewmate& c, float now) {
    const auto& tasks = c.listTask;
    if (!c.sliderTask || c.currentTask < 0 || c.currentTask >= static_cast<int32_t>(tasks.size()) ||
        !tasks[static_cast<size_t>(c.currentTask)])
        return now;
    return now - c.sliderTask->value() * tasks[static_cast<size_t>(c.currentTask)]->timeToDone;
}

}  // namespace

void ExpertBot::Begin(int attemptNumber) {
    attempt = attemptNumber;
    memory.clear();
    engine::World* world = engine::World::Current();
    player = world->FindObjectOfType<game::Player>();
    allCrew.clear();
    for (game::Crewmate* c : world->FindObjectsOfType<game::Crewmate>(/*includeInactive=*/true)) allCrew.push_back(c);
    allBodies.clear();
    for (game::Body* b : world->FindObjectsOfType<game::Body>(/*includeInactive=*/true)) allBodies.push_back(b);
    allGhosts.clear();
    for (game::Ghost* g : world->FindObjectsOfType<game::Ghost>(/*includeInactive=*/true)) allGhosts.push_back({g});
    lightSwitches.clear();
    for (game::LightOff* l : world->FindObjectsOfType<game::LightOff>(/*includeInactive=*/true))
        lightSwitches.push_back(l);
    crew.clear();
    plan = {};
    nextPlanAt = 0.0f;
    vents.Clear();
    usage = {};
    darkening = false;
    darkUntil = -1.0f;
    treasureLeft = false;
    treasureTapped = false;
    treasureMisses = 0;
    popupFrames = 0;
}

void ExpertBot::Over() {
    if (usage.told) return;
    usage.told = true;
    engine::Debug::Log("autoplay: usage level %d attempt %d vents %d lights %d broom %d treasure %d", levelNumber,
                       attempt, vents.Drops(), usage.lights, usage.broom, usage.treasure);
}

void ExpertBot::Observe(float now) {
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
    for (GhostSeen& seen : allGhosts)
        if (seen.roseAt < 0.0f && seen.ghost && seen.ghost->gameObject()->activeInHierarchy()) seen.roseAt = now;
    // Lights off by another hand (a treasure, a retry) last as long as ours.
    if (!game::GameManager::Instance->isLightOff)
        darkUntil = -1.0f;
    else if (darkUntil < 0.0f)
        darkUntil = now + game::Constant::TIME_OFF_ELECTRIC;
    bodies.clear();
    for (const auto& ref : allBodies)
        if (ref && ref->gameObject()->activeInHierarchy()) bodies.push_back(ref.Get());
    // The plan names crewmates and bodies by place in these lists.
    if (crew.size() != crewBefore || bodies.size() != bodiesBefore) nextPlanAt = 0.0f;
}

void ExpertBot::Replan(game::LevelManager& level, game::Player& player, float now) {
    engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>();
    if (!nav) return;
    AutoplayPlanner::Situation s;
    s.now = now;
    s.player = player.transform()->Position();
    s.broom = BroomUnlocked(level);
    s.progress = level.currentPercentTask;
    s.ghosts = level.level >= game::Constant::LEVEL_UNLOCK_GHOST;
    for (const GhostSeen& seen : allGhosts)
        if (seen.ghost && seen.roseAt >= 0.0f)
            for (const auto& done : AutoplayForecast::GhostWork(*seen.ghost, now, seen.roseAt + game::Ghost::WAKE_DELAY))
                s.ghostWork.push_back(done);
    for (const auto& ref : crew) {
        Memory& m = memory[ref.Get()];
        m.forecast.Refresh(*ref, now, m.workStart, now - m.movingAt > STUCK_AFTER, *nav);
    }
    for (game::Body* body : bodies)
        s.bodies.push_back({body->transform()->Position(), now, CrewForecast::NEVER,
                            s.broom && player.targetBroom != body->transform()});
    VentRoute::Chart(s.vents, s.ventWays);
    if (darkUntil >= 0.0f) {
        s.darkFrom = now;
        s.darkUntil = darkUntil;
    }
    const auto& cautions = CAUTIONS[static_cast<size_t>(attempt - 1) % std::size(CAUTIONS)];
    for (const Caution& caution : cautions) {
        s.slack = caution.slack;
        CrewOf(s, caution.sight);
        plan = planner.Make(s);
        if (plan.complete) break;
    }
    darkening = PlanInTheDark(s, level, now);
    nextPlanAt = now + REPLAN_EVERY;
    rethinkRoute = true;
    if (now >= nextLogAt) {
        engine::Debug::Log("autoplay: t=%.1f progress=%.2f crew=%zu bodies=%zu plan=%zu%s", static_cast<double>(now),
                           static_cast<double>(s.progress), s.crew.size(), s.bodies.size(), plan.steps.size(),
                           plan.complete ? " complete" : "");
        nextLogAt = now + 5.0f;
    }
}

void ExpertBot::CrewOf(AutoplayPlanner::Situation& s, float margin) {
    s.crew.clear();
    for (const auto& ref : crew)
        s.crew.push_back({&memory[ref.Get()].forecast,
                          darkUntil >= 0.0f ? SightOf(LIGHT_SIGHT_RING, margin) : SightOf(*ref, margin),
                          ref->mGhost ? ref->mGhost->moveSpeed : ref->moveSpeed, SightOf(DARK_SIGHT_RING, margin)});
}

game::LightOff* ExpertBot::LightSwitch(const game::LevelManager& level) const {
    if (level.level < game::Constant::LEVEL_UNLOCK_LIGHT_OFF || game::GameManager::Instance->isLightOff) return nullptr;
    // The ship's switches outlive the level: the one of its rooms that takes a touch.
    for (const auto& light : lightSwitches)
        if (light && light->gameObject()->activeInHierarchy() && light->mVolume && light->mVolume->enabled())
            return light.Get();
    return nullptr;
}

bool ExpertBot::PlanInTheDark(AutoplayPlanner::Situation s, const game::LevelManager& level, float now) {
    const game::LightOff* light = LightSwitch(level);
    if (!light) return false;
    const glm::vec3 at = light->transform()->Position();
    s.setOff = Flat(s.player, at) / AutoplayPlanner::WALK_SPEED + SWITCH_TAP;
    s.player = at;
    s.darkFrom = now + s.setOff;
    s.darkUntil = s.darkFrom + game::Constant::TIME_OFF_ELECTRIC;
    // A whole plan in the light is given up only for one that ends much
    // sooner, the crew having done less by then.
    const bool waiting = !plan.steps.empty() && plan.steps.front().time - now >= DARK_WAIT;
    if (plan.complete && !waiting) return false;
    for (const Caution& caution : CAUTIONS[static_cast<size_t>(attempt - 1) % std::size(CAUTIONS)]) {
        s.slack = caution.slack;
        CrewOf(s, caution.sight);
        AutoplayPlanner::Plan dark = planner.Make(s);
        if (!dark.complete) continue;
        if (plan.complete && dark.steps.back().time > plan.steps.back().time - DARK_GAIN) return false;
        plan = std::move(dark);
        return true;
    }
    return false;
}

void ExpertBot::Go(const glm::vec3& goal, const glm::vec3& here) {
    const bool rethink = rethinkRoute;
    rethinkRoute = false;
    if (!vents.Drive(*player, goal, rethink)) hands.SteerTo(goal, here);
}

bool ExpertBot::AnswerTreasure() {
    const game::BonusTreasure* popup = game::BonusTreasure::Instance;
    if (!popup || !Shown(popup->root)) {
        popupFrames = 0;
        return false;
    }
    hands.Let();
    if (!popup->isClicked) {
        if (VideoReady()) {
            if (hands.TapButton("ButtonClaim")) ++usage.treasure;
        } else if (hands.TapButton("ButtonNoThank")) {
            treasureLeft = true;
        }
    } else if (++popupFrames > POPUP_PATIENCE) {
        hands.TapButton("ButtonNoThank");
    }
    return true;
}

bool ExpertBot::FetchTreasure(const glm::vec3& here, float now) {
    const game::BonusTreasure* popup = game::BonusTreasure::Instance;
    // A drop that does not take, again and again (a second vent in reach
    // takes the player straight out), is given up.
    if (treasureTapped && !player->inVent && ++treasureMisses >= TREASURE_TRIES) treasureLeft = true;
    treasureTapped = false;
    if (treasureLeft || !popup || popup->isClicked || !bodies.empty() || !VideoReady()) return false;
    game::Vent* vent = nullptr;
    for (const auto& link : game::GameManager::Instance->listVents)
        if (auto* v = dynamic_cast<game::Vent*>(link.Get()); v && v->hasTreasure && v->mVolume && v->mVolume->enabled())
            vent = v;
    if (!vent) return false;
    const glm::vec3 at = vent->transform()->Position();
    // With no whole plan the bot only waits; else the plan must leave time.
    if (plan.complete && !plan.steps.empty()) {
        const Step& next = plan.steps.front();
        const float detour = (Flat(here, at) + Flat(at, next.where)) / AutoplayPlanner::WALK_SPEED;
        if (next.time - now < detour + TREASURE_SPARE) return false;
    }
    if (player->Touches(vent) && ButtonShows(vent->uiVentGroup->transform(), vent->buttonVent.Get()))
        treasureTapped = hands.TapWorld(*vent->buttonVent);
    else
        hands.SteerTo(at, here);
    return true;
}

void ExpertBot::Play(game::LevelManager& level, float now, float playingFor) {
    playing = playingFor;
    levelNumber = level.level;
    if (!player) return;
    // Watched every frame, busy or not: the forecast starts from what it saw.
    Observe(now);
    if (!hands.Idle()) return;
    if (AnswerTreasure() || vents.Busy(*player)) return;
    if (player->isAttack || player->target || player->isBroom || player->targetBroom) {
        hands.Let();
        if (now >= nextLogAt) {
            const glm::vec3 p = player->transform()->Position();
            engine::Debug::Log("autoplay: t=%.1f busy: attack %d, target %d, broom %d/%d, at (%.2f %.2f)",
                               static_cast<double>(now), player->isAttack, static_cast<bool>(player->target),
                               player->isBroom, static_cast<bool>(player->targetBroom), static_cast<double>(p.x),
                               static_cast<double>(p.z));
            nextLogAt = now + 5.0f;
        }
        return;
    }

    if (now >= nextPlanAt) Replan(level, *player, now);
    if (SweepInReach(*player)) return;
    const glm::vec3 here = player->transform()->Position();
    if (darkening) {
        if (game::LightOff* light = LightSwitch(level)) {
            if (ButtonShows(light->uiVentGroup->transform(), light->buttonDoor.Get())) {
                if (hands.TapWorld(*light->buttonDoor)) {
                    ++usage.lights;
                    darkening = false;
                    nextPlanAt = 0.0f;
                }
            } else {
                Go(light->transform()->Position(), here);
            }
            return;
        }
        darkening = false;
    }
    if (FetchTreasure(here, now)) return;

    // Once a body lies there, waiting only lets the crew find it.
    if (!plan.steps.empty() && (plan.complete || !bodies.empty() || Desperate(level))) {
        Follow(plan.steps.front(), *player, now);
        return;
    }
    // No way through yet and nothing to be found: pick up the key, else keep
    // near the crew until one shows.
    game::GameManager* gm = game::GameManager::Instance;
    if (bodies.empty() && gm->keyObject && gm->keyObject->activeInHierarchy()) {
        hands.SteerTo(gm->keyObject->transform()->Position(), here);
        return;
    }
    if (!plan.steps.empty() && plan.steps.front().kind == Step::Kind::Kill) {
        const Step& step = plan.steps.front();
        if (Flat(here, step.where) > AutoplayHands::ARRIVED) Go(step.where, here); else hands.Let();
        return;
    }
    // No plan at all with a body about to be found: go for the nearest.
    if ((!bodies.empty() || Desperate(level)) && !crew.empty()) {
        game::Crewmate* nearest = nullptr;
        for (const auto& c : crew)
            if (!nearest || Flat(c->transform()->Position(), here) < Flat(nearest->transform()->Position(), here))
                nearest = c.Get();
        if (ButtonShows(nearest->canvasHUD, nearest->buttonKill.Get()) && KillIfSafe(*nearest)) return;
        Go(nearest->transform()->Position(), here);
        return;
    }
    hands.Let();
}

bool ExpertBot::SweepInReach(game::Player& player) {
    // The plan may rather have the next kill first; without one, a body
    // that is not there cannot be found.
    const Step* next = plan.steps.empty() ? nullptr : &plan.steps.front();
    for (size_t b = 0; b < bodies.size(); ++b) {
        game::Body* body = bodies[b];
        const bool planned = next && next->kind == Step::Kind::Sweep && next->target == static_cast<int>(b);
        if ((planned || !plan.complete) && ButtonShows(body->canvasHUD, body->buttonBroom.Get()) &&
            ClearLine(player.transform()->Position(), body->transform()->Position(), body->transform())) {
            if (hands.TapWorld(*body->buttonBroom)) ++usage.broom;
            nextPlanAt = 0.0f;
            return true;
        }
    }
    return false;
}

bool ExpertBot::Desperate(const game::LevelManager& level) const {
    return level.currentPercentTask >= DESPERATE_PROGRESS || playing >= DESPERATE_AFTER;
}

void ExpertBot::Follow(const Step& step, game::Player& player, float now) {
    const glm::vec3 here = player.transform()->Position();
    if (step.kind == Step::Kind::Sweep) {
        if (step.target < static_cast<int>(bodies.size()))
            hands.SteerTo(bodies[static_cast<size_t>(step.target)]->transform()->Position(), here);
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
            hands.SteerTo(key, here);
            return;
        }
    }
    if (ButtonShows(victim.canvasHUD, victim.buttonKill.Get())) {
        if (!ClearLine(here, victim.transform()->Position(), victim.transform())) {
            // Something stands between: come round it.
            hands.SteerTo(victim.transform()->Position(), here);
            return;
        }
        if ((now >= step.time - FRAME || playing >= HOPELESS_AFTER) && KillIfSafe(victim)) return;
        hands.Let();
        return;
    }
    const glm::vec3 meet = memory[&victim].forecast.At(std::max(step.time, now));
    if (Flat(here, meet) > AutoplayHands::ARRIVED)
        Go(step.time - now > 1.0f ? meet : victim.transform()->Position(), here);
    else
        hands.Let();
}

bool ExpertBot::KillIfSafe(game::Crewmate& victim) {
    // The plan is a forecast; the crew as it stands now has the last word.
    const glm::vec3 lies = victim.transform()->Position() +
                           (victim.meshAgent ? victim.meshAgent->velocity() : glm::vec3(0.0f)) *
                               AutoplayPlanner::KILL_DELAY;
    const bool hopeless = playing >= HOPELESS_AFTER;
    // The lights about to come back give the crew its whole sight.
    const bool lightsBack = darkUntil >= 0.0f && darkUntil - engine::Time::time < 1.0f;
    for (const auto& other : crew)
        if (!hopeless && other && other.Get() != &victim &&
            Flat(other->transform()->Position(), lies) <=
                (lightsBack ? SightOf(LIGHT_SIGHT_RING, NOW_MARGIN) : SightOf(*other, NOW_MARGIN)))
            return false;
    if (!ClearLine(player->transform()->Position(), victim.transform()->Position(), victim.transform())) return false;
    engine::Debug::Log("autoplay: t=%.2f kill %s at (%.2f %.2f)", static_cast<double>(engine::Time::time),
                       victim.gameObject()->name.c_str(), static_cast<double>(lies.x), static_cast<double>(lies.z));
    return hands.TapWorld(*victim.buttonKill);
}

}  // namespace app
