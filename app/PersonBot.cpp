#include "app/PersonBot.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/AutoplayHands.h"
#include "app/AutoplaySense.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "game/core/Constant.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/TaskObject.h"

namespace app {
namespace {

using Step = AutoplayPlanner::Step;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float REPLAN_EVERY = 0.5f;
// How things move is read over this long.
constexpr float MOTION_SPAN = 0.1f;
// A tap lands a couple of frames after the thumb goes down.
constexpr float TAP_LAG = 2.0f * FRAME;
// After a tap, the bot waits to see what it did.
constexpr float TAP_SETTLE = 0.1f;
// Margins on the rings (units) and on every body's hiding (seconds) for the
// guesses' errors, and the chance of a crewmate coming by that is taken as
// its coming: a person who lost tries another way on the next attempt, and
// takes more chances after a few.
struct Caution {
    float sight;
    float slack;
    float risk;
};
constexpr Caution CAUTIONS[] = {{0.5f, 1.0f, 0.25f},
                                 {0.8f, 1.0f, 0.35f},
                                 {0.3f, 0.5f, 0.35f},
                                 {0.2f, 0.5f, 0.5f},
                                 {0.5f, 1.0f, 0.5f}};
constexpr float NOW_MARGIN = 0.3f;
// An attempt lost this soon after a kill lost to that body; once bodies
// were found so this many times near one spot, no kill is made this near it.
// With the broom, once: such a body was found within its sweep, so the
// spot is busy, not unlucky.
constexpr float FOUND_SOON = 6.0f;
constexpr float FOUND_NEAR = 4.0f;
constexpr long FOUND_TIMES = 2;
constexpr long FOUND_TIMES_SWEEPING = 1;
// A crewmate in view is taken to walk on as it does for this long.
constexpr float WALK_LOOK = 2.0f;
// A plan may stop short where the bodies it leaves are swept, or stay out
// of sight this long: there is time to look for the next chance. Once the
// crew's bar is past half, a shorter while will do.
constexpr float QUIET = 20.0f;
constexpr float QUIET_LATE = 12.0f;
constexpr float LATE_PROGRESS = 0.4f;
// With a body lying and no sure way, the crew is rushed once the
// body may be found this soon; before that, a better chance is waited for.
constexpr float RUSH_WITHIN = 8.0f;
// Nobody may come upon the body this soon after the kill, whatever the plan
// said; out of time, this soon.
constexpr float QUICK_LOOK = 1.5f;
constexpr float LAST_LOOK = 0.5f;
// A kill to be swept at once is kept out of sight for the sweep, with the
// walk to the body and a margin.
constexpr float SWEEP_LOOK = AutoplayPlanner::SWEEP_TIME + AutoplayPlanner::KILL_BUSY + 1.0f;
// With no sure way, kill anyway once the crew is this close to done, or
// this many seconds from done by the bar's pace, or after this long.
constexpr float DESPERATE_PROGRESS = 0.85f;
constexpr float DESPERATE_BEFORE = 25.0f;
constexpr float DESPERATE_AFTER = 90.0f;
// A crewmate not seen for this long is looked for again.
constexpr float STALE = 8.0f;
constexpr float PLAYER_PACE = 5.0f;
// Nearer a crewmate than this, its kill button is about to show.
constexpr float STAND_FOR_BUTTON = 1.0f;
// Slower than this (units per second), the player stands still.
constexpr float STILL = 0.3f;
// A station lies the way a marker points within this angle's cosine.
constexpr float MARKED_WAY = 0.7f;
// The dark's small ring, and the tap on the light switch's button.
constexpr float DARK_RING = game::Constant::RADIUS_RADAR_LIGHT_OFF;
constexpr float SWITCH_TAP = 0.2f;

glm::vec3 Lead(const glm::vec3& at, const glm::vec3& velocity, float ahead) { return at + velocity * ahead; }

}  // namespace

void PersonBot::Begin(int attemptNumber) {
    attempt = attemptNumber;
    if (attempt == 1) {
        levelBodies.clear();
        foundKills.clear();
    } else if (lastKillAt >= 0.0f && lastLook - lastKillAt < FOUND_SOON) {
        // The last attempt was lost soon after a kill: that body was found.
        foundKills.push_back(lastKill);
    }
    lastKillAt = -1.0f;
    eyes.Begin();
    memory.Begin(levelBodies);
    view = before = nullptr;
    takenUpTo = -1.0f;
    handsFreeAt = 0.0f;
    nextPlanAt = 0.0f;
    strokes.clear();
    darkFrom = -1.0f;
    plan = {};
    sure = false;
    planCrew.clear();
    planBodies.clear();
}

bool PersonBot::Notice(float now) {
    lastLook = now;
    eyes.Look(now);
    view = eyes.Seen(now, LATE);
    before = eyes.Seen(now, LATE + MOTION_SPAN);
    if (!view) return false;
    if (view->time > takenUpTo) {
        memory.Take(*view, eyes.Stations());
        takenUpTo = view->time;
        for (const PersonMemory::Body& b : memory.Bodies())
            if (!b.ours && std::none_of(levelBodies.begin(), levelBodies.end(),
                                        [&](const glm::vec3& p) { return Flat(p, b.at) < 0.5f; }))
                levelBodies.push_back(b.at);
    }
    if (!view->dark)
        darkFrom = -1.0f;
    else if (darkFrom < 0.0f)
        darkFrom = view->time;
    // The screen is late, but the thumb knows what it did since.
    const glm::vec2 thumb = hands.Thumb();
    const float push = std::min(glm::length(thumb), 1.0f);
    const glm::vec2 stroke = push > 0.0f ? glm::normalize(thumb) * push * PLAYER_PACE : glm::vec2(0.0f);
    // A frame of game time holds one stroke, however long time stands still.
    if (!strokes.empty() && strokes.back().first >= now)
        strokes.back().second = stroke;
    else
        strokes.push_back({now, stroke});
    while (!strokes.empty() && strokes.front().first < now - 2.0f * LATE) strokes.pop_front();
    ownShift = glm::vec3(0.0f);
    for (const auto& [t, v] : strokes)
        if (t > view->time) ownShift += glm::vec3(v.x, 0.0f, v.y) * FRAME;
    here = view->player + ownShift;
    return true;
}

void PersonBot::Over() { Notice(engine::Time::time); }

void PersonBot::Play(game::LevelManager& level, float now, float playing) {
    if (!Notice(now)) return;
    if (!hands.Idle()) return;
    if (view->busy || now < handsFreeAt) {
        hands.Let();
        return;
    }
    const bool desperate = Desperate(playing);
    broom = BroomUnlocked(level);
    if (now >= nextPlanAt || memory.Alive().size() != crewPlanned || memory.Bodies().size() != bodiesPlanned)
        Replan(level, now);
    if (SweepInReach()) return;

    const bool lying = !memory.Bodies().empty();
    // A body's marker shows where one lies that was never seen: it goes first.
    if (broom && !lying)
        for (const PersonEyes::Marker& m : view->markers)
            if (!m.who && Toward(m.toward)) return;
    if (toSwitch && PutOutLights(now)) return;
    if (!plan.steps.empty() && sure) {
        Follow(plan.steps.front(), now, playing);
        return;
    }
    // With the broom and no sure way, the bodies go first: a swept one is never found.
    if (lying && broom) {
        const PersonMemory::Body* nearest = nullptr;
        for (const PersonMemory::Body& b : memory.Bodies())
            if (!nearest || Flat(b.at, here) < Flat(nearest->at, here)) nearest = &b;
        hands.SteerTo(nearest->at, here);
        return;
    }
    if (broom && Darken(now)) return;
    if (!plan.steps.empty() && (lying || desperate)) {
        Follow(plan.steps.front(), now, playing);
        return;
    }
    if (broom && KillToSweep(now)) return;
    // A body about to be found and no plan at all: go for the crew.
    if (((lying && plan.deadline - now < RUSH_WITHIN) || desperate) && !planCrew.empty()) {
        Rush(now, desperate ? Hurry::OutOfTime : Hurry::BodyLying);
        return;
    }
    if (memory.Unseen() > 0) {
        Explore();
        return;
    }
    Watch(now);
}

void PersonBot::Replan(const game::LevelManager& level, float now) {
    engine::NavMesh* nav = engine::World::Current()->GetSystem<engine::NavMesh>();
    if (!nav) return;
    planCrew = memory.Alive();
    crewPlanned = planCrew.size();
    bodiesPlanned = memory.Bodies().size();
    AutoplayPlanner::Situation s;
    s.now = now;
    s.player = here;
    s.broom = BroomUnlocked(level);
    s.progress = view->progress;
    const Caution& caution = CAUTIONS[static_cast<size_t>(attempt - 1) % std::size(CAUTIONS)];
    PersonForecast::Knowledge knowing;
    for (const auto& ref : eyes.Stations())
        if (ref) knowing.layout.push_back(ref.Get());
    knowing.work = memory.UsualWork();
    knowing.crewRate = memory.CrewRate();
    for (PersonMemory::Crewmate* c : planCrew) {
        knowing.own = c->Stations(now);
        c->forecast.Refresh(c->last, knowing, caution.risk, *nav);
    }
    planBodies.clear();
    for (const PersonMemory::Body& b : memory.Bodies()) {
        planBodies.push_back(b.at);
        s.bodies.push_back({b.at, now, CrewForecast::NEVER, s.broom});
    }
    s.slack = caution.slack;
    s.quiet = view->progress < LATE_PROGRESS ? QUIET : QUIET_LATE;
    for (const PersonMemory::Crewmate* c : planCrew)
        // It does not count on the ghosts' work: it cannot know their stations.
        s.crew.push_back({&c->forecast, SightOf(c->ring, caution.sight), 0.0f, SightOf(DARK_RING, caution.sight)});
    if (darkFrom >= 0.0f) {
        // The rings stay small until the lights come back.
        s.darkFrom = darkFrom;
        s.darkUntil = darkFrom + game::Constant::TIME_OFF_ELECTRIC;
    }
    plan = planner.Make(s);
    sure = (plan.complete || plan.settled) && memory.Unseen() == 0;
    toSwitch = false;
    if (const std::optional<glm::vec3> at = eyes.Switch(); at && darkFrom < 0.0f && !plan.complete && memory.Unseen() == 0) {
        // A way through in the dark, the lights put out at the switch first,
        // beats none in the light.
        s.setOff = Flat(here, *at) / AutoplayPlanner::WALK_SPEED + SWITCH_TAP;
        s.player = *at;
        s.darkFrom = now + s.setOff;
        s.darkUntil = s.darkFrom + game::Constant::TIME_OFF_ELECTRIC;
        AutoplayPlanner::Plan dark = planner.Make(s);
        if (dark.complete || (dark.settled && !plan.settled)) {
            plan = std::move(dark);
            sure = true;
            toSwitch = true;
        }
    }
    nextPlanAt = now + REPLAN_EVERY;
    if (now >= nextLogAt) {
        engine::Debug::Log("autoplay: t=%.1f progress=%.2f known=%zu unseen=%d bodies=%zu plan=%zu%s%s",
                           static_cast<double>(now), static_cast<double>(s.progress), planCrew.size(),
                           memory.Unseen(), s.bodies.size(), plan.steps.size(), sure ? " sure" : "",
                           view->dark ? " dark" : "");
        nextLogAt = now + 5.0f;
    }
}

bool PersonBot::SweepInReach() {
    const Step* next = plan.steps.empty() ? nullptr : &plan.steps.front();
    for (const PersonEyes::Body& b : view->bodies) {
        if (!b.broomButton) continue;
        const bool planned = next && next->kind == Step::Kind::Sweep &&
                             next->target < static_cast<int>(planBodies.size()) &&
                             Flat(planBodies[static_cast<size_t>(next->target)], b.at) < 0.5f;
        if (!(planned || !sure) || !ClearLine(here, b.at, b.who->transform())) continue;
        const PersonEyes::Body* earlier = before ? before->Find(b.who) : nullptr;
        if (TapLed(*b.broomButton, b.at, earlier ? &earlier->at : nullptr, engine::Time::time)) {
            nextPlanAt = 0.0f;
            return true;
        }
    }
    return false;
}

bool PersonBot::KillToSweep(float now) {
    for (const PersonMemory::Crewmate* c : planCrew)
        if (const PersonEyes::Crewmate* seen = view->Find(c->who);
            seen && seen->killButton && KillIfSafe(*c, *seen, now, Hurry::Sweep))
            return true;
    return false;
}

bool PersonBot::Darken(float now) {
    if (view->dark) return KillToSweep(now);
    // At the switch, with one at hand that a ring keeps alive.
    if (!view->switchButton || memory.Unseen() > 0 || KillToSweep(now)) return false;
    const bool atHand = std::any_of(view->crew.begin(), view->crew.end(),
                                    [](const PersonEyes::Crewmate& c) { return c.killButton.has_value(); });
    const std::optional<glm::vec3> at = eyes.Switch();
    return atHand && at && TapLed(*view->switchButton, *at, &*at, now);
}

bool PersonBot::PutOutLights(float now) {
    const std::optional<glm::vec3> at = eyes.Switch();
    if (!at) return false;
    if (view->switchButton && TapLed(*view->switchButton, *at, &*at, now)) {
        toSwitch = false;
        nextPlanAt = 0.0f;
    } else {
        hands.SteerTo(*at, here);
    }
    return true;
}

void PersonBot::Follow(const Step& step, float now, float playing) {
    if (step.kind == Step::Kind::Sweep) {
        if (step.target < static_cast<int>(planBodies.size()))
            hands.SteerTo(planBodies[static_cast<size_t>(step.target)], here);
        return;
    }
    if (step.target >= static_cast<int>(planCrew.size())) return;
    const PersonMemory::Crewmate& victim = *planCrew[static_cast<size_t>(step.target)];
    const PersonEyes::Crewmate* seen = view->Find(victim.who);
    if (seen && seen->killButton) {
        if (!ClearLine(here, seen->at, victim.who->transform())) {
            // Something stands between: come round it.
            hands.SteerTo(seen->at, here);
            return;
        }
        if (now >= step.time - FRAME && KillIfSafe(victim, *seen, now, Pressed(playing))) return;
        // One walking away is kept up with, or it leaves the knife's reach.
        if (Walking(victim))
            hands.SteerTo(Lead(seen->at, victim.last.velocity, now - view->time), here);
        else
            hands.Let();
        return;
    }
    if (seen) {
        // Close enough for the button: stand and wait for it to show.
        const glm::vec3 at = Lead(seen->at, victim.last.velocity, now - view->time);
        if (Flat(at, here) < STAND_FOR_BUTTON) hands.Let(); else hands.SteerTo(at, here);
        return;
    }
    const glm::vec3 meet = victim.forecast.At(std::max(step.time, now));
    if (Flat(here, meet) > AutoplayHands::ARRIVED) hands.SteerTo(meet, here); else Seek(victim);
}

bool PersonBot::KillIfSafe(const PersonMemory::Crewmate& victim, const PersonEyes::Crewmate& seen, float now,
                           Hurry hurry) {
    // The plan is a guess; the screen as it stands and the guesses of now
    // have the last word, and only the last one may die in a ring. With a
    // body lying, crewmates never seen do not hold it back; out of time, only
    // one about to come by does.
    const glm::vec3 lies = Lead(seen.at, victim.last.velocity, now - view->time + AutoplayPlanner::KILL_DELAY);
    const bool last = planCrew.size() == 1 && memory.Unseen() == 0;
    if (!last && memory.Unseen() > 0 && (hurry == Hurry::None || hurry == Hurry::Sweep)) return false;
    // Where bodies were found soon after on earlier attempts, someone comes
    // by that the guesses miss: not again, unless out of time. Once may be bad
    // luck, unless the broom was at hand.
    if (!last && hurry != Hurry::OutOfTime &&
        std::count_if(foundKills.begin(), foundKills.end(),
                      [&](const glm::vec3& p) { return Flat(p, lies) < FOUND_NEAR; }) >=
            (broom ? FOUND_TIMES_SWEEPING : FOUND_TIMES))
        return false;
    // A body to be swept must stay out of every ring, the ones in view
    // included, until the broom is done. In the dark every ring is as small
    // as the victim's until the lights come back.
    const bool sweeping = hurry == Hurry::Sweep;
    const float look = sweeping ? SWEEP_LOOK : hurry == Hurry::OutOfTime ? LAST_LOOK : QUICK_LOOK;
    const float lightsOn = view->dark && darkFrom >= 0.0f ? darkFrom + game::Constant::TIME_OFF_ELECTRIC : now;
    for (const PersonMemory::Crewmate* other : planCrew) {
        if (last || other == &victim) continue;
        const PersonEyes::Crewmate* o = view->Find(other->who);
        const auto sees = [&](float from, float to, float ring) {
            if (from >= to) return false;
            const float sight = SightOf(ring, NOW_MARGIN);
            // One in view keeps walking the way it walks, for a moment.
            if (o)
                for (float t = from; t <= std::min(to, now + WALK_LOOK); t += CrewForecast::STEP)
                    if (Flat(Lead(o->at, other->last.velocity, t - view->time), lies) <= sight) return true;
            return (!o || sweeping) && other->forecast.FirstWithin(lies, sight, from, to) < CrewForecast::NEVER;
        };
        const float end = now + look;
        if (sees(now, std::min(lightsOn, end), std::min(other->ring, seen.ring)) ||
            sees(std::max(lightsOn, now), end, other->ring))
            return false;
    }
    if (!ClearLine(here, seen.at, victim.who->transform())) return false;
    engine::Debug::Log("autoplay: t=%.2f kill %s at (%.2f %.2f)", static_cast<double>(now),
                       victim.who->gameObject()->name.c_str(), static_cast<double>(lies.x),
                       static_cast<double>(lies.z));
    const PersonEyes::Crewmate* earlier = before ? before->Find(victim.who) : nullptr;
    if (!TapLed(*seen.killButton, seen.at, earlier ? &earlier->at : nullptr, now)) return false;
    lastKillAt = now;
    lastKill = lies;
    return true;
}

void PersonBot::Rush(float now, Hurry hurry) {
    // Any crewmate at hand that may die unseen does; else the loneliest in
    // sight is gone after, for its neighbours to walk off; else the nearest.
    const PersonMemory::Crewmate* goal = nullptr;
    float loneliest = -1.0f;
    for (const PersonMemory::Crewmate* c : planCrew) {
        const PersonEyes::Crewmate* seen = view->Find(c->who);
        if (!seen) continue;
        if (seen->killButton && KillIfSafe(*c, *seen, now, hurry)) return;
        float company = CrewForecast::NEVER;
        for (const PersonEyes::Crewmate& o : view->crew)
            if (o.who != c->who) company = std::min(company, Flat(o.at, seen->at) - SightOf(o.ring, NOW_MARGIN));
        const float score = company - Flat(seen->at, here) / PLAYER_PACE;
        if (score > loneliest) {
            loneliest = score;
            goal = c;
        }
    }
    if (!goal) {
        for (const PersonMemory::Crewmate* c : planCrew)
            if (!goal || Flat(c->forecast.At(now), here) < Flat(goal->forecast.At(now), here)) goal = c;
        Seek(*goal);
        return;
    }
    const PersonEyes::Crewmate& seen = *view->Find(goal->who);
    if (seen.killButton && !Walking(*goal)) {
        hands.Let();
        return;
    }
    const glm::vec3 at = Lead(seen.at, goal->last.velocity, now - view->time);
    if (!seen.killButton && Flat(at, here) < STAND_FOR_BUTTON) hands.Let(); else hands.SteerTo(at, here);
}

bool PersonBot::Desperate(float playing) const {
    // The HUD's bar, at the pace it has filled, says how long is left.
    const float rate = memory.CrewRate() * static_cast<float>(view->crewLeft);
    const bool soonDone = rate > 0.0f && (1.0f - view->progress) / rate < DESPERATE_BEFORE;
    return view->progress >= DESPERATE_PROGRESS || soonDone || playing >= DESPERATE_AFTER;
}

PersonBot::Hurry PersonBot::Pressed(float playing) const {
    if (Desperate(playing)) return Hurry::OutOfTime;
    return memory.Bodies().empty() ? Hurry::None : Hurry::BodyLying;
}

bool PersonBot::Walking(const PersonMemory::Crewmate& c) {
    return glm::length(glm::vec2(c.last.velocity.x, c.last.velocity.z)) > STILL;
}

bool PersonBot::TapLed(const PersonEyes::Button& button, const glm::vec3& at, const glm::vec3* atBefore, float now) {
    // Where it shows by the time the tap lands: it drifts on the screen as
    // it did (against the player, who may be pushed about), but for what
    // the thumb has changed since; it lets go of the stick for the tap.
    glm::vec3 drift(0.0f);
    glm::vec2 during(0.0f);
    if (atBefore && before && view->time > before->time) {
        const float span = view->time - before->time;
        drift = ((at - view->player) - (*atBefore - before->player)) / span;
        int n = 0;
        for (const auto& [t, v] : strokes)
            if (t > before->time && t <= view->time) {
                during += v;
                ++n;
            }
        if (n > 0) during /= static_cast<float>(n);
    }
    glm::vec2 changed = -during * TAP_LAG;
    for (const auto& [t, v] : strokes)
        if (t > view->time) changed += (v - during) * FRAME;
    const glm::vec3 shift = drift * (now - view->time + TAP_LAG) - glm::vec3(changed.x, 0.0f, changed.y);
    if (!hands.TapScreen(button.at + button.perUnit * glm::vec2(shift.x, shift.z))) return false;
    handsFreeAt = now + LATE + TAP_SETTLE;
    return true;
}

bool PersonBot::Toward(const glm::vec2& way) {
    const game::TaskObject* goal = nullptr;
    float best = 0.0f;
    for (const auto& ref : eyes.Stations()) {
        if (!ref) continue;
        const glm::vec3 at = ref->transform()->Position();
        const glm::vec2 off(at.x - here.x, at.z - here.z);
        const float d = glm::length(off);
        if (d < 1e-3f || glm::dot(off / d, way) < MARKED_WAY || view->Shows({at.x, at.z})) continue;
        if (!goal || d < best) {
            goal = ref.Get();
            best = d;
        }
    }
    if (!goal) return false;
    hands.SteerTo(goal->transform()->Position(), here);
    return true;
}

const PersonEyes::Marker* PersonBot::NewcomerMarker() const {
    for (const PersonEyes::Marker& m : view->markers)
        if (m.who && !memory.Knows(m.who)) return &m;
    return nullptr;
}

void PersonBot::Explore() {
    if (const PersonEyes::Marker* m = NewcomerMarker(); m && Toward(m->toward)) return;
    const game::TaskObject* goal = nullptr;
    float best = 0.0f;
    for (const auto& ref : eyes.Stations()) {
        if (!ref) continue;
        // Looked at longest ago, a second's walk counted as a second older.
        const glm::vec3 at = ref->transform()->Position();
        const float score = memory.LookedAt(at) + Flat(at, here) / PLAYER_PACE;
        if (!goal || score < best) {
            goal = ref.Get();
            best = score;
        }
    }
    if (goal) hands.SteerTo(goal->transform()->Position(), here); else hands.Let();
}

void PersonBot::Seek(const PersonMemory::Crewmate& c) {
    // The way its marker points; else where it was seen last, unless that
    // has been looked at since; else the one of its stations looked at
    // longest ago.
    if (const PersonEyes::Marker* m = view->MarkerOf(c.who); m && Toward(m->toward)) return;
    if (Flat(c.last.at, here) > AutoplayHands::ARRIVED && memory.LookedAt(c.last.at) <= c.last.seenAt) {
        hands.SteerTo(c.last.at, here);
        return;
    }
    const game::TaskObject* goal = nullptr;
    for (const game::TaskObject* s : c.Stations(view->time))
        if (!goal || memory.LookedAt(s->transform()->Position()) < memory.LookedAt(goal->transform()->Position()))
            goal = s;
    if (goal) hands.SteerTo(goal->transform()->Position(), here); else Explore();
}

void PersonBot::Watch(float now) {
    // One not seen for a while is looked for where it should be.
    const PersonMemory::Crewmate* lost = nullptr;
    for (const PersonMemory::Crewmate* c : planCrew)
        if (now - c->last.seenAt > STALE && (!lost || c->last.seenAt < lost->last.seenAt)) lost = c;
    if (lost) {
        Seek(*lost);
        return;
    }
    // Else wait near the one the plan would take first.
    if (!plan.steps.empty() && plan.steps.front().kind == Step::Kind::Kill) {
        const Step& step = plan.steps.front();
        if (Flat(here, step.where) > AutoplayHands::ARRIVED) hands.SteerTo(step.where, here); else hands.Let();
        return;
    }
    hands.Let();
}

}  // namespace app
